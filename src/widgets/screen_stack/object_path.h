#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/resources.h"
#include "engine/scene/prefab.h"
#include "widgets/screen_stack/type_catcher.h"

namespace widgets::ScreenStack {

/// Where an asset lies and what it is, whatever it is asked for as.
struct AssetPath {
  std::string objectGuid;
  std::string objectPath;  ///< With folders and extension: "Assets/Resources/Screens/Pause.screen".
  std::string objectType;  ///< As `RegisterType` gives it.

  const std::string& GUID() const { return objectGuid; }
  const std::string& ObjectPath() const { return objectPath; }
  const std::type_info* ObjectType() const { return FindType(objectType); }
  /// Empty for an empty path; none for one without a folder, or without the extension that is to be dropped.
  std::optional<std::string> GetFileName(bool withExtention) const;
  /// The path below the last "Resources" folder, without the extension; empty when there is no such folder.
  std::string ResourcesPath() const;
  [[noreturn]] void FailToLoad() const;
};

/// Names an asset that is a `T`, or a prefab with a `T` on its root.
template <class T>
struct ObjectPathFromEditor : AssetPath {};

/// The same, for an asset among the engine's resources, which it can load.
template <class T>
class ObjectResourcesLoader : public ObjectPathFromEditor<T> {
 public:
  using Loaded = std::conditional_t<std::is_base_of_v<engine::Component, T>, engine::Prefab, T>;

  explicit ObjectResourcesLoader(AssetPath path = {}) : ObjectPathFromEditor<T>{std::move(path)} {}

  /// Null until it is loaded.
  const Loaded* Asset() const { return asset_; }

  /// Throws when the asset is missing.
  const Loaded& LoadObjectFromResources() { return Keep(engine::Resources().Find<Loaded>(this->ResourcesPath())); }

  /// The same in the next frame. `owner` must hold this loader where it is until then; the load ends with it.
  void LoadObjectFromResourcesAsync(const engine::Referable& owner,
                                    std::function<void(const Loaded&)> onComplete = {}) {
    engine::Resources().FindLater<Loaded>(owner, this->ResourcesPath(), [this, onComplete](const Loaded* found) {
      const Loaded& asset = Keep(found);
      if (onComplete) onComplete(asset);
    });
  }

  void UnloadObject() { asset_ = nullptr; }

 private:
  const Loaded& Keep(const Loaded* found) {
    if (!found) this->FailToLoad();
    asset_ = found;
    return *found;
  }

  const Loaded* asset_ = nullptr;
};

/// Puts a prefab whose root has a `Screen` among the resources, under its own name, and says where it is.
template <class Screen>
AssetPath AddScreenTemplate(const engine::Prefab& prefab) {
  const std::string resource = "Screens/" + prefab.Name();
  engine::Resources().Add(resource, prefab);
  return {resource, "Assets/Resources/" + resource + ".screen", RegisterType(typeid(Screen))};
}

}  // namespace widgets::ScreenStack
