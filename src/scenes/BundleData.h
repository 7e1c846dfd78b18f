#pragma once
// BundleData: what one scene change hands to the next scene's controller.
// It carries one value of any kind; the receiving controller knows what to
// expect and asks for it by type (a wrong guess reads as absent).
//
//   auto bundle = std::make_shared<BundleData>(std::vector<std::any>{chapterId, true});
//   if (auto* parts = bundle->As<std::vector<std::any>>()) ...

#include <any>
#include <memory>

class BundleData {
public:
    BundleData() = default;
    explicit BundleData(std::any object) : _object(std::move(object)) {}

    const std::any& Object() const { return _object; }
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_object);
    }

private:
    std::any _object;
};

using BundlePtr = std::shared_ptr<BundleData>;
