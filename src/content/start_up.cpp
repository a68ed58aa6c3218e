/*
 * Starts the program: loads the settings records, shares the local providers, registers the panel
 * prefabs and the scenes, then loads one scene. The first scene holds no game content. It creates
 * the quality and frame rate components and a `SingletonLoader` with two lists of prefabs, for the
 * core services and for the game's own objects. The loading screen is in the second list and
 * carries the name of the game scene, which is how control passes on to it.
 */
#include "content/start_up.h"

#include "art/performance/auto_quality_manager.h"
#include "art/performance/qfps.h"
#include "content/audio.h"
#include "content/panels/house_cards.h"
#include "content/panels/panel_layouts.h"
#include "content/ui/shell.h"
#include "content/world/game_scene.h"
#include "content/yard/yard.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_loader.h"
#include "foundation/save/save_data_manager.h"
#include "foundation/singletons/singleton_loader.h"
#include "foundation/timers/time_manager.h"
#include "game/ads/show_ads_manager.h"
#include "game/panels/cheat_ui.h"
#include "game/panels/no_internet_ui.h"
#include "providers/local/local_providers.h"
#include "services/ads/ad_service.h"
#include "services/ads/resume_ads_service.h"
#include "services/analytics/firebase_service.h"
#include "services/analytics/mmp_service.h"
#include "services/config/settings_records.h"
#include "services/store/in_app_review_service.h"
#include "services/store/in_app_update_service.h"

namespace content {
namespace {

using engine::Prefab;
using engine::SceneObject;

constexpr const char* kFirstScene = "first";
constexpr const char* kGameScene = "game";

/// An object that holds nothing but a `T`.
template <class T>
Prefab Holder(std::string name) {
  // The builder captures nothing, as `T` is fixed by the template, so `T` must be constructible
  // without arguments.
  return {std::move(name), [](SceneObject& root) { root.Add<T>(); }};
}

void BuildCheatKey(SceneObject& root) {
  root.Add<game::CheatKey>();
  // Keeps the object when the game scene replaces the first one. The key would otherwise be gone
  // once play begins.
  root.KeepAcrossScenes();
}

void AddPanelsToResources() {
  using namespace panels;
  // The names are lookup keys as well as object names: the router of panels can find "RebirthUI"
  // only as "UI/RebirthUI". Renaming one here means renaming it wherever it is requested.
  const Prefab prefabs[] = {
      {"InGameUI", BuildHeadsUpDisplay},   {"SpeedShopUI", BuildSpeedShop}, {"JumpShopUI", BuildJumpShop},
      {"RebirthUI", BuildRebirth},         {"InventoryUI", BuildInventory}, {"SettingUI", BuildSettings},
      {"SuccessUI", BuildSuccess},         {"RatingUI", BuildRating},       {"DeadUI", BuildDeath},
      {"NoInternetUI", BuildNoConnection}, {"AdsBreakUI", BuildAdsBreak},   {"CheatUI", BuildCheats},
  };
  for (const Prefab& prefab : prefabs) engine::Resources().Add("UI/" + prefab.Name(), prefab);
}

void BuildFirstScene(bool cheats) {
  engine::CreateObject("Quality").Add<art::AutoQualityManager>();
  engine::CreateObject("Frame rate").Add<art::QFPS>();
  auto& loader = engine::CreateObject("Singleton loader").Add<foundation::SingletonLoader>();
  loader.coreSingleton = {
      Holder<foundation::SaveDataManager>("Save"),
      Holder<foundation::TimeManager>("Timers"),
      MasterAudioPrefab(),
      Holder<services::FirebaseService>("Analytics"),
      Holder<services::MMPService>("Attribution"),
      Holder<services::AdService>("Advertisements"),
      Holder<services::ResumeAdsService>("Resume advertisements"),
      Holder<services::InAppReviewService>("Review"),
      Holder<services::InAppUpdateService>("Update"),
  };
  // Kept apart from the core services above, on which these objects may depend. The loading screen
  // needs a lambda because its builder takes the scene name as a second argument.
  loader.gameSingleton = {
      Holder<game::ShowADSManager>("Game advertisements"),
      PanelRouterPrefab(),
      ToastPrefab(),
      Holder<game::InternetChecker>("Connectivity check"),
      {"Loading screen", [](SceneObject& root) { panels::BuildLoadingScreen(root, kGameScene); }},
  };
  // Without the option the key object is never created, although the cheat panel itself is always
  // among the resources.
  if (cheats) loader.gameSingleton.emplace_back("Cheat key", BuildCheatKey);
}

}  // namespace

void StartGame(const StartOptions& options) {
  // The records and the providers are put in place before any scene is loaded, so that components
  // created by a scene find them ready.
  services::LoadSettingsRecords();
  engine::Share<providers::LocalProviders>(HouseCards(), options.remoteValues);
  AddPanelsToResources();

  engine::SceneLoader& scenes = engine::Scenes();
  // Copies the flag, since the scene is built when it is loaded and `options` is only a reference
  // to the caller's object.
  scenes.Register(kFirstScene, [cheats = options.cheats] { BuildFirstScene(cheats); });
  scenes.Register(kGameScene, BuildGameScene);
  scenes.Register(std::string(kYardScene), BuildYard);
  // A request for "game" is sent through "first", because only that scene creates the singleton
  // loader. Any other name, such as the yard's, is loaded directly and so starts without those
  // singletons.
  scenes.Load(options.scene == kGameScene ? kFirstScene : options.scene);
}

}  // namespace content
