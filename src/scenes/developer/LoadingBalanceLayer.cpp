/*
 * Exposes two text labels as actions, so that content can push a path and a body of text into
 * them; each call replaces the earlier text, and a label that is not bound is passed over.
 */
#include "scenes/developer/LoadingBalanceLayer.h"

#include "engine/core/Fields.h"

void LoadingBalanceLayer::Describe(engine::Fields<LoadingBalanceLayer>& f) {
    f.Base<Layer>().Name("LoadingBalanceLayer");
    f.Add("_txtPath", &LoadingBalanceLayer::_txtPath);
    f.Add("_txtContent", &LoadingBalanceLayer::_txtContent);
    f.Action("SetLogPath", &LoadingBalanceLayer::SetLogPath);
    f.Action("SetContent", &LoadingBalanceLayer::SetContent);
}

void LoadingBalanceLayer::SetLogPath(const std::string& path) {
    if (auto* t = _txtPath.Get()) t->SetText(path);
}

void LoadingBalanceLayer::SetContent(const std::string& content) {
    if (auto* t = _txtContent.Get()) t->SetText(content);
}
