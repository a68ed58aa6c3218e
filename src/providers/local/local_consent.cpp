/*
 * Decides from the served values and the stored answer whether to show the form, and stores what
 * the player picks.
 */
#include "providers/local/local_consent.h"

#include "engine/device/preferences.h"

namespace providers {
namespace {

constexpr std::string_view kRequiredKey = "consent_form_required";
constexpr std::string_view kAnswerKey = "consent_given";

}  // namespace

Request<Consent::Error> LocalConsent::Update(bool /*underAgeOfConsent*/) {
  return AnswerLater(update, update.Fails() ? Error("The consent service does not answer") : Error());
}

Request<Consent::Error> LocalConsent::ShowFormIfRequired() {
  // Asks for the served switch itself, so the form does not depend on an earlier fetch. An answer
  // already stored, yes or no, keeps the form away.
  if (!remote_.ServedBool(kRequiredKey) || engine::Preferences().Has(kAnswerKey)) return AnswerLater<Error>({});

  Request<Error> request;
  HouseCard& form = OpenCard(form_);
  const auto answer = [request, &form](bool given) {
    engine::Preferences().SetInt(kAnswerKey, given);
    form.Object().Destroy();
    request.Answer();
  };
  form.tapped.Add(&form, [answer] { answer(true); });
  form.dismissed.Add(&form, [answer] { answer(false); });
  return request;
}

// The default of 1 makes a player who was never asked count as not refusing.
bool LocalConsent::Refused() const { return engine::Preferences().GetInt(kAnswerKey, 1) == 0; }

}  // namespace providers
