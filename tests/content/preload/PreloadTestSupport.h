#pragma once
// A content folder holding every bundle the preloading reads, each with a
// few small assets: templates for the cat, popup-cat, particle and cat
// bundles, pictures for the sprite bundles, a sound, a font file and the
// text table. The font file holds bytes that are no font; the font test
// makes a bundle of a system font instead.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/preload/PreLoadSystem.h"
#include "tests/content/resources/ResourceTestSupport.h"

namespace preloadtest {

// The bytes of the first installed font of a few known ones, smallest first (packing a font into a bundle
// takes time); empty when none is installed.
inline std::string SystemFontBytes() {
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}) {
    std::ifstream in(path, std::ios::binary);
    if (in) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return {};
}

class PreloadTest : public restest::ResourceTest {
 protected:
  void SetUp() override {
    OpenDummyAudio();
    const std::string picture = PngBytes(2, 2);
    MakeBundle(eBundle::cat1, {{"Cat1_1.json", restest::TemplateJson("Cat1_1")},
                               {"Cat1_2.json", restest::TemplateJson("Cat1_2")}});
    MakeBundle(eBundle::cat1_ui, {{"Cat1_1.json", restest::TemplateJson("Cat1_1")}});
    MakeBundle(eBundle::connector, {{"stair.png", picture}, {"pillar_1.png", picture}});
    MakeBundle(eBundle::plate, {{"stage_1.png", picture}, {"frame_S.png", picture}});
    MakeBundle(eBundle::sound, {{"TapBox.wav", restest::WavBytes()}});
    MakeBundle(eBundle::table, {{"LocalizationTable.json", "{}"}});
    MakeFontBundle("not a font");
    MakeBundle(eBundle::catsprite, {{"Cat1_1.png", picture}});
    MakeBundle(eBundle::catdecoration, {{"hat_1.png", picture}});
    MakeBundle(eBundle::itemsprite, {{"100.png", picture}});
    MakeBundle(eBundle::photo, {{"UI_picture_1.png", picture}});
    MakeBundle(eBundle::particle, {{"ParticleFuseStar.json", restest::TemplateJson("ParticleFuseStar")}});
    MakeBundle(eBundle::cat, {{"Cat.json", restest::TemplateJson("Cat")}});
  }
  void TearDown() override { PreLoadSystem::SetCatMoveOut({}); }

  void MakeFontBundle(const std::string& bytes) const {
    MakeBundle(eBundle::font, {{"sjis_sp_setofont.ttc", bytes}, {"ZCOOLKuaiLe-Regular.ttc", bytes}});
  }

  // Runs frames until every sequence ended; false when they did not within the limit.
  bool RunUntilAllDone(const std::vector<engine::SequenceHandle>& handles, int maxFrames = 400) {
    const auto allDone = [&handles] {
      return std::all_of(handles.begin(), handles.end(), [](const auto& h) { return h.IsDone(); });
    };
    for (int i = 0; i < maxFrames && !allDone(); ++i) engine.RunFrame();
    return allDone();
  }
};

}  // namespace preloadtest
