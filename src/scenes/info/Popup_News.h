#pragma once
// Popup_News: a list of news entries, each a text or a picture fetched
// from the web. A picture is fetched only from an http or https address,
// only up to a bounded size, and an entry whose picture cannot be had
// shows nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "scenes/Popup.h"

class NewsItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<NewsItemUI>& f);

    /// The largest picture fetched, in bytes.
    static constexpr size_t kMaxImageBytes = 2u << 20u;
    /// Whether an address may be fetched: http or https with a host.
    static bool IsFetchable(const std::string& url);

    void SetText(const std::string& text);
    void SetUrl(const std::string& url);
    const std::string& Url() const { return _url; }
    /// Takes a downloaded picture; false (and nothing shown) when it is not one.
    bool ShowDownloaded(const std::string& body);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Object> _text;
    engine::Ref<engine::Object> _image;
    engine::Ref<engine::Text> _txtContent;
    engine::Ref<engine::Image> _imgContent;
    std::string _url;
    std::optional<engine::Http::Id> _request;
    std::vector<std::unique_ptr<engine::Asset>> _made;
};

class Popup_News : public Popup {
public:
    class NewsItemData {
    public:
        std::string _text;
        std::string _imgUrl;
        static void Describe(engine::Fields<NewsItemData>& f);
        bool operator==(const NewsItemData&) const = default;
    };

    static void Describe(engine::Fields<Popup_News>& f);
    void Show(const std::vector<NewsItemData>& items);
    const std::vector<engine::Ref<NewsItemUI>>& Items() const { return _items; }

protected:
    void OnAwake() override;

private:
    engine::Ref<engine::Template> _itemRef;
    engine::Ref<engine::Object> _content;
    std::vector<engine::Ref<NewsItemUI>> _items;
};
