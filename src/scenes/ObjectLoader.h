#pragma once
// The preloader: objects that the loading scene makes from the list in the
// data asset "ObjectAsset". Rows marked Immediately are made while the
// loader wakes; the Sequentialy rows follow one a frame, in order, after
// which the loader switches itself off.

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"

class ObjectAsset : public engine::Asset {
public:
    enum class LoadMode { Sequentialy = 0, Immediately = 1 };

    struct ObjectData {
        static void Describe(engine::Fields<ObjectData>& f);
        bool operator==(const ObjectData&) const = default;
        LoadMode _mode = LoadMode::Sequentialy;
        engine::Ref<engine::Template> _prefab;
    };

    static void Describe(engine::Fields<ObjectAsset>& f);
    static constexpr const char* kAssetName = "ObjectAsset";

    const std::vector<ObjectData>& Objects() const { return _objs; }
    void SetObjects(std::vector<ObjectData> objs) { _objs = std::move(objs); }

private:
    std::vector<ObjectData> _objs;
};
void DescribeEnum(engine::EnumFields<ObjectAsset::LoadMode>& e);

class ObjectLoader : public engine::Component {
public:
    static void Describe(engine::Fields<ObjectLoader>& f);

    /// Rows still to be made, in order.
    const std::vector<ObjectAsset::ObjectData>& Pending() const { return _objs; }
    float BeginLoad() const { return _beginLoad; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<ObjectAsset> _objAsset;
    std::vector<ObjectAsset::ObjectData> _objs;
    float _beginLoad = 0;
};
