/*
 * Runs the platform sign-in as a routine and hands the user id, or an empty text, to a callback.
 * SignIn looks at the stored preference first; WaitForSignIn sets it on failure, which makes later
 * calls answer without asking the platform. Awake and OnDestroy look after the one shared
 * instance.
 */
#include "services/signin/PlayGameServices.h"

#include "data/catalogue/KEYS.h"
#include "engine/core/Object.h"
#include "engine/core/Persistent.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/platform/Platform.h"

namespace {
engine::Ref<PlayGameServices>& Live() {
    static engine::Ref<PlayGameServices> live;
    return live;
}
}  // namespace

void PlayGameServices::Describe(engine::Fields<PlayGameServices>& f) {
    f.Base<engine::Component>();
    f.Action("SignOut", &PlayGameServices::SignOut);
}

PlayGameServices* PlayGameServices::Instance() { return Live().Get(); }

void PlayGameServices::Awake() { engine::ClaimPersistent(Live(), this); }

void PlayGameServices::OnDestroy() {
    // A later copy that is destroyed must not clear the reference to the one that stays.
    if (Live().Get() == this) Live() = nullptr;
}

void PlayGameServices::SignIn(Callback callback) {
    if (engine::Application::Preferences().GetInt(KEYS::PREFS.ACCOUNT_LOGIN_SHOWED) > 0) {
        if (callback) callback("");
        return;
    }
    StartRoutine(WaitForSignIn(std::move(callback)));
}

engine::Routine PlayGameServices::WaitForSignIn(Callback callback) {
    auto request = Services::Platform::SignIn().Authenticate();
    co_await engine::NextFrame();
    // The frame holds the request; the condition only looks at it.
    const Services::SignInRequest* pending = request.get();
    co_await engine::WaitUntil([pending] { return pending->isDone; });
    if (request->success) {
        if (callback) callback(request->userId);
        co_return;
    }
    // Stored before the callback runs, so a SignIn made from inside the callback already takes the
    // short way.
    engine::Application::Preferences().SetInt(KEYS::PREFS.ACCOUNT_LOGIN_SHOWED, 1);
    if (callback) callback("");
}
