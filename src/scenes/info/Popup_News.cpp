/*
 * Fills a list with news entries, each showing a text or a downloaded picture. Popup_News::Show
 * makes one NewsItemUI per record and gives it its text or address. The entry's Start checks the
 * address and sends the request, whose answer goes to ShowDownloaded for decoding. Each entry owns
 * the picture it made and cancels a request still pending when it is destroyed.
 */
#include "scenes/info/Popup_News.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"
#include "engine/runtime/Application.h"

// ---- one entry

void NewsItemUI::Describe(engine::Fields<NewsItemUI>& f) {
    f.Base<engine::Component>().Name("NewsItemUI");
    f.Add("_text", &NewsItemUI::_text);
    f.Add("_image", &NewsItemUI::_image);
    f.Add("_txtContent", &NewsItemUI::_txtContent);
    f.Add("_imgContent", &NewsItemUI::_imgContent);
}

bool NewsItemUI::IsFetchable(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() <= scheme.size()) continue;
        bool same = true;
        for (size_t i = 0; i < scheme.size() && same; ++i)
            same = char(std::tolower(static_cast<unsigned char>(url[i]))) == scheme[i];
        // A host must follow: "http:///x" names none.
        if (same) return url[scheme.size()] != '/';
    }
    return false;
}

// Must run before SetText or SetUrl, as it would hide the part they turn on.
void NewsItemUI::Awake() {
    if (engine::Object* text = _text.Get()) text->SetActive(false);
    if (engine::Object* image = _image.Get()) image->SetActive(false);
}

void NewsItemUI::SetText(const std::string& text) {
    if (engine::Object* part = _text.Get()) part->SetActive(true);
    if (engine::Text* label = _txtContent.Get()) label->SetText(text);
}

// Only stores the address; the download begins in Start, so an address given after that is not
// fetched.
void NewsItemUI::SetUrl(const std::string& url) {
    if (engine::Object* part = _image.Get()) part->SetActive(true);
    _url = url;
}

void NewsItemUI::Start() {
    if (_url.empty()) return;
    // Only web addresses are fetched, and only a picture of bounded size;
    // an entry whose picture cannot be had shows nothing.
    if (!IsFetchable(_url)) {
        engine::log::Warn("news", "not fetching a news picture from a non-web address");
        if (engine::Object* part = _image.Get()) part->SetActive(false);
        return;
    }
    engine::HttpOptions options;
    // The limits are 2 << 20 = 2097152 bytes for the response and 20 seconds for the whole
    // request.
    options.maxResponseBytes = kMaxImageBytes;
    options.totalTimeout = std::chrono::milliseconds(20'000);
    // The callback holds a reference instead of a bare this, because the answer may arrive after
    // the entry is gone; Get() then yields null.
    engine::Ref<NewsItemUI> self(this);
    _request = engine::Application::Web().Get(
        _url,
        [self](const engine::HttpResponse& response) {
            NewsItemUI* item = self.Get();
            if (!item) return;
            // The request is finished, so its id is dropped and OnDestroy has nothing to cancel.
            item->_request.reset();
            if (!response.success || !item->ShowDownloaded(response.body))
                if (engine::Object* part = item->_image.Get()) part->SetActive(false);
        },
        {}, options);
}

bool NewsItemUI::ShowDownloaded(const std::string& body) {
    engine::platform::Image decoded;
    std::string error;
    // An empty body is refused before decoding, in which case the logged error is blank.
    if (body.empty() ||
        !engine::DecodePng(reinterpret_cast<const uint8_t*>(body.data()), body.size(), decoded, error)) {
        engine::log::Warn("news", "a news picture could not be read: {}", error);
        return false;
    }
    auto texture = engine::Texture::FromPixels(decoded.width, decoded.height, std::move(decoded.rgba), false);
    auto sprite = engine::Sprite::Whole(texture.get());
    sprite->pivot = {0, 0};
    if (engine::Image* image = _imgContent.Get()) image->SetSprite(sprite.get());
    // The image was given bare pointers, so _made keeps texture and sprite alive as long as the
    // entry. Moving the owners does not change the addresses already handed out.
    _made.push_back(std::move(texture));
    _made.push_back(std::move(sprite));
    return true;
}

void NewsItemUI::OnDestroy() {
    if (_request) engine::Application::Web().Cancel(*_request);
    _request.reset();
}

// ---- the list

void Popup_News::NewsItemData::Describe(engine::Fields<NewsItemData>& f) {
    f.Name("Popup_News.NewsItemData");
    f.Add("_text", &NewsItemData::_text);
    f.Add("_imgUrl", &NewsItemData::_imgUrl);
}

void Popup_News::Describe(engine::Fields<Popup_News>& f) {
    f.Base<Popup>().Name("Popup_News");
    f.Add("_itemRef", &Popup_News::_itemRef);
    f.Add("_content", &Popup_News::_content);
}

void Popup_News::OnAwake() { SetHudFlag(MainHudDisplayFlag::Hidden); }

void Popup_News::Show(const std::vector<NewsItemData>& items) {
    Popup::Show();
    for (const NewsItemData& data : items) {
        engine::Object* made = _itemRef ? engine::Instantiate(_itemRef, _content.Get()) : nullptr;
        if (!made) continue;
        made->SetActive(true);
        auto* item = made->GetComponent<NewsItemUI>();
        if (!item) continue;
        // Text wins: a record with both text and address shows only the text and fetches nothing.
        // A record with neither still gets an entry in _items.
        if (!data._text.empty())
            item->SetText(data._text);
        else if (!data._imgUrl.empty())
            item->SetUrl(data._imgUrl);
        _items.emplace_back(item);
    }
}
