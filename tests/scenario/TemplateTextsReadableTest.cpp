// Every text of every shipped template, as the player sees it, in each of the four languages: each template
// with a text is drawn alone from the built bundles at the reference size 1080 x 1920 (its texts filled in
// from the localization table, an empty text given a stand-in number as the game would), then drawn again
// without its texts, so that what is behind each text is known pixel by pixel.
//
// - Contrast: the text's colour against what is behind it is at least 4.5:1 (relative luminance) for
//   nine in ten of the pixels under its lines. Where the picture shows the preview's own background (the
//   game shows the play field there, whatever it holds) or the text has an outline, the outline carries the
//   contrast instead: text against outline at least 4.5:1.
// - Fit: a text filled in from the table (and the texts the game fills in from a table key of its own,
//   listed below) shows all of it inside its box, at the best-fit size where it has one, and breaks no line
//   inside a Latin word or a run of katakana (a word split in two); so does every cat and item name in the
//   boxes that show them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/localization/LocalizationSource.h"
#include "content/localization/TextLocalization.h"
#include "content/resources/ResourceStation.h"
#include "content/tables/LocalizationTable.h"
#include "content/ui/UIStation.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextLayout.h"
#include "engine/template/Template.h"
#include "engine/template/TemplatePreview.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "game/boot/GameScenes.h"
#include "support/HeadlessEngine.h"
#include "support/ShippedContent.h"

namespace {

using engine::Color;
using engine::Color32;
using Json = nlohmann::json;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kMinimumContrast = 4.5;
// Share of the pixels under a text that may be below the contrast (a sparkle, a thin edge of a picture).
constexpr double kPaleShareAllowed = 0.1;

struct Language {
  eLanguage id;
  const char* name;
};
constexpr Language kLanguages[] = {{eLanguage::ZH_TW, "zh_TW"},
                                   {eLanguage::ZH_CH, "zh_CN"},
                                   {eLanguage::JA, "ja_JP"},
                                   {eLanguage::EN, "en_US"}};

// Texts the game fills in itself from a table key (template, object path under the root, key).
struct CodeText {
  const char* source;
  const char* path;
  const char* key;
};
constexpr CodeText kCodeTexts[] = {
    {"element/BoxCloner", "Root/TextFull", "Platform_Full"},
};
// Boxes the game fills from one of a family of keys (a cat's or an item's name): every key of the table that
// starts and ends so must fit the box.
struct CodeFamily {
  const char* source;
  const char* path;
  const char* prefix;
  const char* suffix;
};
constexpr CodeFamily kCodeFamilies[] = {
    {"ui/PopupNewCat", "NameGroup/NameText", "Cat", "_Name"},
    {"element/GachaResult", "Panel/Name", "Item_", "_Name"},
};

std::vector<std::string> KeysOf(const CodeFamily& family) {
  const Json table = Json::parse(test::ReadFile(test::ShippedBundles() / "table" / "LocalizationTable.json"));
  const std::string prefix = family.prefix, suffix = family.suffix;
  std::vector<std::string> keys;
  for (const auto& [key, row] : table.items())
    if (key.starts_with(prefix) && key.ends_with(suffix)) keys.push_back(key);
  return keys;
}

double Linear(double channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Color32 c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double Contrast(Color32 a, Color32 b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
bool Near(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

bool HasText(const Json& node) {
  for (const Json& component : node.value("components", Json::array()))
    if (component.value("type", "") == "Text") return true;
  for (const Json& child : node.value("children", Json::array()))
    if (HasText(child)) return true;
  return false;
}

// "bundle/Name" of every shipped template with a rectangle at its root and a text somewhere in it.
std::vector<std::string> TemplatesWithTexts() {
  std::vector<std::string> found;
  for (const char* bundle : {"ui", "element", "cat"}) {
    for (const auto& entry : std::filesystem::directory_iterator(test::ShippedBundles() / bundle)) {
      if (entry.path().extension() != ".json" || entry.path().stem() == "PreviewDemo") continue;
      const Json root = Json::parse(test::ReadFile(entry.path()), nullptr, false, /*ignore_comments=*/true);
      if (root.is_discarded() || !root.contains("rect") || !HasText(root)) continue;
      found.push_back(std::string(bundle) + "/" + entry.path().stem().string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

struct Shown {
  std::string path;
  engine::UI::Text* text = nullptr;
  std::string key;  // the table key it shows, "" for a text that comes from nowhere in the table
};

void CollectTexts(engine::GameObject* object, const std::string& path, std::vector<Shown>& out) {
  if (!object->activeInHierarchy()) return;
  if (auto* text = object->GetComponent<engine::UI::Text>(); text && text->enabled()) {
    Shown shown{path, text, ""};
    if (auto* localization = object->GetComponent<TextLocalization>();
        localization && !localization->LocalizationID.empty())
      shown.key = localization->LocalizationID;
    out.push_back(shown);
  }
  for (engine::Transform* child : object->transform()->children())
    CollectTexts(child->gameObject(),
                 path.empty() ? child->gameObject()->Name() : path + "/" + child->gameObject()->Name(), out);
}

// The outermost objects that start hidden.
void CollectHidden(engine::GameObject* object, std::vector<engine::GameObject*>& out) {
  for (engine::Transform* child : object->transform()->children()) {
    if (!child->gameObject()->activeSelf())
      out.push_back(child->gameObject());
    else
      CollectHidden(child->gameObject(), out);
  }
}

void ShowEverything(engine::GameObject* object) {
  if (!object->activeSelf()) object->SetActive(true);
  for (engine::Transform* child : object->transform()->children()) ShowEverything(child->gameObject());
}

// The box's top-left corner in picture pixels (a screen canvas's world units are pixels, y up).
engine::Vector2 BoxCorner(const engine::UI::Text& text) {
  const auto corners = text.rectTransform()->GetWorldCorners();
  return {corners[1].x, static_cast<float>(kHeight) - corners[1].y};
}

std::string Utf8Tail(const std::string& s) {
  std::size_t i = s.size();
  while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
  return i > 0 ? s.substr(i - 1) : "";
}
std::string Utf8Head(const std::string& s) {
  if (s.empty()) return "";
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(0, n);
}
bool IsLatinWordChar(const std::string& c) {
  return c.size() == 1 && (std::isalnum(static_cast<unsigned char>(c[0])) != 0);
}
// Katakana U+30A1..U+30FA and the long sound mark U+30FC (E3 82 A1 .. E3 83 BC); not the middle dot U+30FB,
// which separates words.
bool IsKatakana(const std::string& c) {
  if (c.size() != 3 || static_cast<unsigned char>(c[0]) != 0xE3) return false;
  const int code =
      ((static_cast<unsigned char>(c[1]) & 0x3F) << 6) | (static_cast<unsigned char>(c[2]) & 0x3F);
  return (code >= 0xA1 && code <= 0xFA) || code == 0xFC;
}

std::string WithoutMarkup(const std::string& text) {
  std::string out;
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (!inTag) out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

// The lines of a layout, as texts, top to bottom.
std::vector<std::string> LinesOf(const engine::TextLayout& layout) {
  std::map<float, std::string> lines;
  for (const engine::TextRun& run : layout.runs()) lines[run.rect.y] += run.text;
  std::vector<std::string> out;
  for (auto& [y, line] : lines) out.push_back(line);
  return out;
}

class TemplateTextsReadable : public ::testing::TestWithParam<std::string> {
 protected:
  TemplateTextsReadable() : previousContent_(engine::AppPaths::ContentPath()) {
    engine::AppPaths::SetContentPath(std::filesystem::path(CATMERGE_BINARY).parent_path());
  }
  ~TemplateTextsReadable() override {
    engine::UI::Text::SetDefaultFont(nullptr);
    ResourceStation::ResetForTests();
    UIStation::ResetForTests();
    engine::AppPaths::SetContentPath(previousContent_);
  }

  void Check(const Language& language) {
    SCOPED_TRACE(std::string(language.name) + " " + GetParam());
    ResourceStation::ResetForTests();
    UIStation::ResetForTests();
    LocalizationSource::Reset();
    ResourceStation::Initialize();
    engine::EngineConfig config = test::HeadlessConfig();
    config.windowWidth = kWidth;
    config.windowHeight = kHeight;
    engine::Engine engine(config);
    PlayerPrefsSystem::SetNowLanguage(language.id);
    LocalizationSource::Table().language = language.id;
    engine::UI::Text::SetDefaultFont(
        ResourceStation::LoadAsset<FontPtr>(eBundle::font, LocalizationTable::FontNameOf(language.id)));
    GameScenes::RegisterComponents();

    engine::TemplatePreview::Request request;
    request.source = GetParam();
    request.width = kWidth;
    request.height = kHeight;
    std::string error;
    engine::GameObject* root =
        engine::TemplatePreview::Show(engine, request, engine::Template::Assets(), error);
    ASSERT_NE(root, nullptr) << error;

    // As the template ships, then with every part shown that the game shows later (unlocked buttons,
    // states): each text is checked in the first picture it appears in.
    std::set<const engine::UI::Text*> checked;
    int onPicture = 0;
    int seen = CheckShown(engine, root, checked, onPicture);
    // One hidden part at a time, as the game shows them: two of them at once could cover each other.
    std::vector<engine::GameObject*> hidden;
    CollectHidden(root, hidden);
    for (engine::GameObject* part : hidden) {
      ShowEverything(part);
      seen += CheckShown(engine, root, checked, onPicture);
      part->SetActive(false);
    }
    // Guards the check itself: texts laid out on the picture that never show would go unchecked.
    EXPECT_TRUE(seen > 0 || onPicture == 0) << "none of the texts of the template shows in the picture";
    root->SetActive(false);
  }

  // Checks the texts shown now that were not checked before; the number of them that show in the picture.
  int CheckShown(engine::Engine& engine, engine::GameObject* root, std::set<const engine::UI::Text*>& checked,
                 int& onPicture) {
    std::vector<Shown> texts;
    CollectTexts(root, "", texts);
    std::erase_if(texts, [&](const Shown& shown) { return checked.contains(shown.text); });
    for (Shown& shown : texts) {
      for (const CodeText& code : kCodeTexts)
        if (GetParam() == code.source && shown.path == code.path) {
          shown.key = code.key;
          shown.text->SetText(LocalizationSource::Text(code.key));
        }
      // The game writes a number or a name here when it shows the template.
      if (shown.text->text().empty()) shown.text->SetText("12345");
    }
    test::RunFrames(engine, 2);
    const auto withTexts = engine::ScreenCapture::Capture(kWidth, kHeight);
    EXPECT_NE(withTexts, nullptr);
    for (const Shown& shown : texts) shown.text->gameObject()->SetActive(false);
    const auto behind = engine::ScreenCapture::Capture(kWidth, kHeight);
    EXPECT_NE(behind, nullptr);
    for (const Shown& shown : texts) shown.text->gameObject()->SetActive(true);
    if (!withTexts || !behind) return 0;

    int seen = 0;
    for (const Shown& shown : texts) {
      SCOPED_TRACE(shown.path + " \"" + shown.text->text() + "\"");
      const engine::TextLayout* layout = shown.text->lastLayout();
      if (!layout) continue;  // drawn nowhere (a zero-sized box, an invisible colour)
      const engine::Vector2 corner = BoxCorner(*shown.text);
      onPicture += corner.x >= 0 && corner.x < kWidth && corner.y >= 0 && corner.y < kHeight ? 1 : 0;
      if (!CheckContrast(shown, *layout, *withTexts, *behind)) continue;
      ++seen;
      checked.insert(shown.text);
      if (!shown.key.empty() && !LocalizationSource::Text(shown.key).empty()) CheckFit(shown, *layout);
      for (const CodeFamily& family : kCodeFamilies) {
        if (GetParam() != family.source || shown.path != family.path) continue;
        const std::vector<std::string> keys = KeysOf(family);
        EXPECT_FALSE(keys.empty()) << "no key of the table starts with " << family.prefix;
        for (const std::string& key : keys) {
          const std::string candidate = LocalizationSource::Text(key);
          EXPECT_TRUE(candidate.empty() || shown.text->WouldFit(candidate))
              << "the text of " << key << " (\"" << candidate << "\") does not fit " << shown.path;
        }
      }
    }
    return seen;
  }

  // False when the text does not show in the picture at all.
  bool CheckContrast(const Shown& shown, const engine::TextLayout& layout, const engine::Image& withTexts,
                     const engine::Image& behind) {
    const engine::UI::Text& text = *shown.text;
    const engine::Vector2 corner = BoxCorner(text);
    const Color32 previewBackground = Color32::FromColor(engine::TemplatePreview::kBackground);
    const Color tint = text.canvasRendererColor();
    int pixels = 0, pale = 0, open = 0;
    double worst = 100;
    for (const engine::TextRun& run : layout.runs()) {
      const Color c = run.color;
      const Color32 ink = Color32::FromColor({c.r * tint.r, c.g * tint.g, c.b * tint.b, 1});
      const int x0 = std::max(0, static_cast<int>(corner.x + run.rect.x));
      const int x1 = std::min(kWidth, static_cast<int>(corner.x + run.rect.x + run.rect.width));
      const int y0 = std::max(0, static_cast<int>(corner.y + run.rect.y));
      const int y1 = std::min(kHeight, static_cast<int>(corner.y + run.rect.y + run.rect.height));
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          // Only where the text changed the picture: what is behind its glyphs (and their rim).
          const Color32 back = behind.GetPixel(x, y);
          if (withTexts.GetPixel(x, y) == back) continue;
          ++pixels;
          if (Near(back, previewBackground)) {
            ++open;
            continue;
          }
          const double contrast = Contrast(ink, back);
          worst = std::min(worst, contrast);
          pale += contrast < kMinimumContrast ? 1 : 0;
        }
    }
    if (pixels == 0) return false;  // off the picture or hidden under something drawn later
    const auto* outline = text.gameObject()->GetComponent<engine::UI::Outline>();
    if (outline && outline->enabled() && outline->effectColor().a >= 0.9f) {
      for (const engine::TextRun& run : layout.runs()) {
        const Color c = run.color;
        const Color32 ink = Color32::FromColor({c.r * tint.r, c.g * tint.g, c.b * tint.b, 1});
        EXPECT_GE(Contrast(ink, Color32::FromColor(outline->effectColor())), kMinimumContrast)
            << "the text's colour is too close to its outline's";
      }
      return true;
    }
    EXPECT_LE(open, pixels * kPaleShareAllowed)
        << "the text stands over the play field, which can show anything: it needs an Outline";
    EXPECT_LE(pale, pixels * kPaleShareAllowed)
        << pale << " of " << pixels << " pixels behind the text give less than " << kMinimumContrast
        << ":1 (lowest " << worst << ":1); darken the text, lighten what is behind it or give it an Outline";
    return true;
  }

  void CheckFit(const Shown& shown, const engine::TextLayout& layout) {
    EXPECT_TRUE(shown.text->FitsAtDrawnSize())
        << "the text of " << shown.key << " does not fit its box (size " << shown.text->cachedFontSize()
        << (shown.text->resizeTextForBestFit()
                ? ", best fit down to " + std::to_string(shown.text->resizeTextMinSize())
                : std::string(", no best fit"))
        << ")";
    const std::string whole = WithoutMarkup(shown.text->text());
    const std::vector<std::string> lines = LinesOf(layout);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      // A break at a space or a line break of the text itself leaves the two lines apart in the text.
      if (whole.find(lines[i - 1] + lines[i]) == std::string::npos) continue;
      const std::string end = Utf8Tail(lines[i - 1]), start = Utf8Head(lines[i]);
      const bool splitWord =
          (IsLatinWordChar(end) && IsLatinWordChar(start)) || (IsKatakana(end) && IsKatakana(start));
      EXPECT_FALSE(splitWord) << "the text of " << shown.key << " breaks a word between \"" << lines[i - 1]
                              << "\" and \"" << lines[i] << "\"";
    }
  }

 private:
  std::filesystem::path previousContent_;
};

TEST_P(TemplateTextsReadable, InEveryLanguage) {
  for (const Language& language : kLanguages) {
    Check(language);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TemplateTextsReadable, ::testing::ValuesIn(TemplatesWithTexts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });

}  // namespace
