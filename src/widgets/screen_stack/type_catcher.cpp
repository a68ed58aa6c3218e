/*
 * Maps full type names to their runtime types, in one table that `RegisterType` fills and
 * `FindType` reads.
 */
#include "widgets/screen_stack/type_catcher.h"

#include <map>

#include "engine/core/shared.h"
#include "engine/core/type_name.h"

namespace widgets::ScreenStack {
namespace {

struct KnownTypes {
  std::map<std::string, const std::type_info*> byName;
};

}  // namespace

std::string RegisterType(const std::type_info& type) {
  std::string name = engine::FullTypeName(type);
  // A plain pointer will do, since `type_info` objects live until the program ends. Registering a
  // type again changes nothing.
  engine::Shared<KnownTypes>().byName[name] = &type;
  return name;
}

const std::type_info* FindType(const std::string& name) {
  const auto& types = engine::Shared<KnownTypes>().byName;
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

bool IsKindOf(const std::type_info& type, const std::type_info& base) {
  return type == base || !engine::Lineage(type, base).empty();
}

}  // namespace widgets::ScreenStack
