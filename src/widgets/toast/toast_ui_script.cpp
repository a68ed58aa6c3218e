/*
 * Shows a passing message in a single shared box. The static calls go through `Instance`; `Show`
 * fills the box and starts the timer that hides it.
 */
#include "widgets/toast/toast_ui_script.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/singletons/singleton.h"

namespace widgets {
namespace {

constexpr float kShowSeconds = 2.5f;
constexpr float kGlowScale = 2.4f;

// Clamped first, so the result fits two hex digits: 0.5 gives 128, or 80 in hex.
long ToByte(float channel) { return std::lround(engine::Clamp01(channel) * 255); }

}  // namespace

void ToastUIScript::ShowToast(std::string_view text) {
  if (Instance) Instance->Show(text);
}

void ToastUIScript::ShowToast(std::string_view text, engine::Color color) {
  ShowToast(fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g),
                        ToByte(color.b), ToByte(color.a), text));
}

void ToastUIScript::ShowToast(std::string_view text, float delay) {
  // The text is copied because the routine outlives this call, and a view might by then point to
  // nothing.
  if (Instance) engine::StartTask(*Instance, Instance->ShowLater(std::string(text), delay));
}

void ToastUIScript::OnCreate() {
  if (foundation::ClaimSlotForGood(Instance, *this)) goContainer->SetActive(false);
}

void ToastUIScript::OnStart() {
  if (!settingSo) {
    const auto* stored = engine::Resources().Find<ToastUISo>(ToastUISo::kResourceName);
    // Without a style the text keeps the font it has, and toasts still show.
    if (!stored) return engine::log::Error("The toast box has no \"{}\"", ToastUISo::kResourceName);
    settingSo = *stored;
  }
  txtContent->SetFont(settingSo->FontAssets);
  txtContent->SetFontSize(settingSo->FontSize);
  if (settingSo->FontMaterial) txtContent->SetOutline(*settingSo->FontMaterial);
}

void ToastUIScript::Show(std::string_view text) {
  goContainer->SetActive(false);  // So that its entrance plays again.
  txtContent->SetText(text);
  goContainer->SetActive(true);
  // Measured after the text is set, so that the glow fits the new message.
  rectGlow->size = txtContent->PreferredSize() * kGlowScale;
  // Otherwise the old timer would close the new message: one shown 2 s after the last would vanish
  // after 0.5 s.
  coroutineEndToast.Cancel();
  coroutineEndToast = StartRoutine(EndToast());
  engine::log::Info("ToastUI: {}", text);
}

engine::Routine ToastUIScript::ShowLater(std::string text, float delay) {
  co_await engine::RealSeconds{delay};
  Show(text);
}

engine::Routine ToastUIScript::EndToast() {
  co_await engine::RealSeconds{kShowSeconds};
  goContainer->SetActive(false);
}

}  // namespace widgets
