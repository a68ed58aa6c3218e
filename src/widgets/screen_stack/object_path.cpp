/*
 * Cuts names out of an asset's path with regular expressions, whose greedy first part makes the
 * last matching folder count.
 */
#include "widgets/screen_stack/object_path.h"

#include <regex>

namespace widgets::ScreenStack {
namespace {

std::optional<std::string> FirstGroup(const std::string& text, const std::regex& pattern) {
  std::smatch match;
  if (!std::regex_search(text, match, pattern)) return std::nullopt;
  return match.str(1);
}

}  // namespace

std::optional<std::string> AssetPath::GetFileName(bool withExtention) const {
  static const std::regex kWholeName(R"(.+\/(.+))");
  // The name ends at the last dot: Assets/Resources/Screens/Pause.v2.screen gives Pause.v2.
  static const std::regex kBareName(R"(.+\/(.+)\.)");
  if (objectPath.empty()) return "";
  return FirstGroup(objectPath, withExtention ? kWholeName : kBareName);
}

std::string AssetPath::ResourcesPath() const {
  // Assets/Resources/Screens/Pause.screen gives Screens/Pause. Something must precede the folder,
  // so a path such as Resources/Pause.screen does not match and gives an empty text.
  static const std::regex _resourcePathRegex(R"(.+\/Resources\/(.+)\.)", std::regex::icase);
  return FirstGroup(objectPath, _resourcePathRegex).value_or("");
}

void AssetPath::FailToLoad() const {
  throw std::runtime_error("Failed To Load Asset " + GetFileName(false).value_or("") +
                           ", Make Sure Asset Is Located At <color=green>Assets/Resources</color>");
}

}  // namespace widgets::ScreenStack
