#pragma once
// Teaches the content loader the short form of action lists, so that a
// control's event is written as one call or a list of them:
//
//   onClick: Banner.Dismiss
//   onClick: [Shop.Open(3), Body/Close:Button.SetInteractable(false)]
//
// Each call becomes an ActionCall whose target is the named object (the
// template root when no path is given). The check then makes sure, while
// content loads, that the target has a component with that action.
// The game calls this once at start-up, before loading content.

namespace engine {

void RegisterActionListContent();

}  // namespace engine
