#pragma once
// LoadingLayer: the interface root of the loading screen. Besides the
// opening pop-up it holds the two invisible controls of the hidden
// developer entry, whose half-made sequence it forgets when left idle.

#include "scenes/Layer.h"
#include "scenes/loading/DeveloperEntry.h"

class LoadingLayer : public Layer {
public:
    static void Describe(engine::Fields<LoadingLayer>& f);

    void OnCode1_Click();
    void OnCode2_Click();
    const DeveloperEntry& Entry() const { return _entry; }

protected:
    void OnUpdate() override;

private:
    DeveloperEntry _entry;
};
