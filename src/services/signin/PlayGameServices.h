#pragma once
// PlayGameServices: signs the player in to the platform's account. After a
// sign-in has failed once it is not tried again (the preference
// "AccountLoginShowed"), and the caller hears the empty text at once.
// Nothing in the game signs in. Kept for the run; a later copy destroys itself.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PlayGameServices : public engine::Component {
public:
    static void Describe(engine::Fields<PlayGameServices>& f);

    using OnLogged = engine::Event<const std::string&>;
    using Callback = std::function<void(const std::string&)>;

    static PlayGameServices* Instance();

    /// The platform's user id on a later frame, or "" when the sign-in failed or was given up.
    void SignIn(Callback callback);
    void SetLoginListener(std::function<void(const std::string&)> listener) { _onLogged.Add(std::move(listener)); }
    void SignOut() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForSignIn(Callback callback);

    OnLogged _onLogged;
};
