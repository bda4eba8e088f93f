#include "tools/art_gen/SoundArt.h"

#include <functional>
#include <string>
#include <vector>

#include "tools/art_gen/SoundSynth.h"

namespace art {

namespace {

using M = SoundBuffer;

struct Effect {
  const char* name;
  double seconds;
  std::function<void(SoundBuffer&)> play;
  // Peak level (0..1). Glides are dense tones, so they peak lower to sound as loud as the bells.
  double peak = 0.8;
};

void Arpeggio(SoundBuffer& b, const std::vector<int>& notes, double step, double length,
              Timbre t = Timbre::Bell) {
  for (std::size_t i = 0; i < notes.size(); ++i) b.Note(t, M::Midi(notes[i]), i * step, length, 0.6);
}

std::vector<Effect> Effects() {
  std::vector<Effect> e{
      {"AddMoney", 0.35,
       [](SoundBuffer& b) {
         Arpeggio(b, {88, 95}, 0.06, 0.28);
       }},
      {"AdsFinish", 0.9,
       [](SoundBuffer& b) {
         Arpeggio(b, {72, 76, 79, 84, 88}, 0.1, 0.45);
       }},
      {"BallonCatMoney", 0.9,
       [](SoundBuffer& b) {
         for (int i = 0; i < 6; ++i) b.Note(Timbre::Bell, M::Midi(86 + (i % 3) * 3), i * 0.08, 0.35, 0.5);
       }},
      {"BoxDrop", 0.35,
       [](SoundBuffer& b) {
         b.Note(Timbre::Thump, 140, 0, 0.3, 1.0);
         b.Noise(0, 0.12, 0.3, 0.3);
       }},
      {"ButtonNo", 0.3,
       [](SoundBuffer& b) {
         Arpeggio(b, {74, 69}, 0.08, 0.2, Timbre::Pop);
       }},
      {"ButtonYes", 0.3,
       [](SoundBuffer& b) {
         Arpeggio(b, {74, 81}, 0.07, 0.2, Timbre::Pop);
       }},
      {"DailySeal", 0.6,
       [](SoundBuffer& b) {
         b.Note(Timbre::Thump, 110, 0, 0.25, 1.0);
         b.Note(Timbre::Bell, M::Midi(91), 0.12, 0.45, 0.5);
       }},
      {"EpicWin", 1.6,
       [](SoundBuffer& b) {
         Arpeggio(b, {67, 72, 76, 79}, 0.12, 0.6, Timbre::Pluck);
         for (int n : {72, 76, 79, 84}) b.Note(Timbre::Pad, M::Midi(n), 0.5, 1.1, 0.25);
         b.Note(Timbre::Bell, M::Midi(96), 0.5, 1.0, 0.4);
       }},
      {"Fuse", 0.8,
       [](SoundBuffer& b) {
         b.Glide(500, 1400, 0, 0.3, 0.25);
         Arpeggio(b, {84, 88, 91, 96}, 0.07, 0.5);
       }},
      {"GachaOpen", 0.7,
       [](SoundBuffer& b) {
         b.Note(Timbre::Pop, 380, 0, 0.15, 1.0);
         Arpeggio(b, {91, 96, 100}, 0.06, 0.45);
       }},
      {"GachaSpray", 1.0,
       [](SoundBuffer& b) {
         b.Noise(0, 1.0, 0.6, 0.6);
         b.Glide(300, 900, 0, 1.0, 0.12);
       }},
      {"GemFly", 0.6, [](SoundBuffer& b) { b.Glide(1200, 2400, 0, 0.5, 0.3); }, 0.45},
      {"LevelUp", 1.2,
       [](SoundBuffer& b) {
         Arpeggio(b, {72, 76, 79, 84}, 0.1, 0.6, Timbre::Pluck);
         b.Note(Timbre::Bell, M::Midi(88), 0.45, 0.7, 0.6);
       }},
      {"NewCat", 1.2,
       [](SoundBuffer& b) {
         for (int n : {76, 79, 84}) b.Note(Timbre::Bell, M::Midi(n), 0, 1.1, 0.45);
         b.Glide(600, 900, 0.25, 0.35, 0.15, 8);
       }},
      {"Offline", 0.9,
       [](SoundBuffer& b) {
         Arpeggio(b, {79, 84, 88}, 0.15, 0.6);
       }},
      {"OpenBox", 0.5,
       [](SoundBuffer& b) {
         b.Note(Timbre::Pop, 300, 0, 0.18, 1.0);
         b.Noise(0.02, 0.25, 0.3, 0.5);
         b.Note(Timbre::Bell, M::Midi(88), 0.1, 0.35, 0.4);
       }},
      {"Rate", 0.5, [](SoundBuffer& b) { b.Note(Timbre::Bell, M::Midi(93), 0, 0.45, 0.7); }},
      {"ShopMoneyBuy", 0.6,
       [](SoundBuffer& b) {
         Arpeggio(b, {88, 93, 88, 96}, 0.07, 0.3);
       }},
      {"SlotStart", 0.8,
       [](SoundBuffer& b) {
         b.Note(Timbre::Thump, 200, 0, 0.1, 0.8);
         for (int i = 0; i < 8; ++i) b.Note(Timbre::Pop, 900, 0.1 + i * 0.08, 0.05, 0.4);
       }},
      {"TapBox", 0.15, [](SoundBuffer& b) { b.Note(Timbre::Pop, 620, 0, 0.12, 1.0); }},
      {"Touch", 0.15, [](SoundBuffer& b) { b.Note(Timbre::Pop, 880, 0, 0.1, 1.0); }},
      {"WheelReward", 0.9,
       [](SoundBuffer& b) {
         Arpeggio(b, {76, 81, 85, 88}, 0.09, 0.5);
       }},
      {"WheelStart", 1.0,
       [](SoundBuffer& b) {
         double t = 0;
         for (int i = 0; i < 12; ++i, t += 0.12 - i * 0.006) b.Note(Timbre::Pop, 1000, t, 0.04, 0.5);
       }},
  };
  // Six meows of different pitch and length for picking a cat up.
  for (int i = 1; i <= 6; ++i) {
    const double base = 520 + 70 * i, length = 0.32 + 0.04 * (i % 3);
    e.push_back({nullptr, length + 0.05,
                 [base, length](SoundBuffer& b) { b.Glide(base, base * 1.45, 0, length, 0.6, 10); }, 0.45});
  }
  return e;
}

// The second half of a loop: the tune again with its rests filled by passing notes, so the loop
// is twice as long without sounding like a plain repeat.
std::vector<int> Answer(const std::vector<int>& tune) {
  std::vector<int> out = tune;
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] < 0 && tune[i - 1] >= 0 && tune[i + 1] >= 0) out[i] = (tune[i - 1] + tune[i + 1]) / 2;
  return out;
}

struct Track {
  int bpm = 100, key = 60;
  std::vector<int> melody;  // scale steps of the key per eighth note, -1 rests
  std::vector<int> bass;    // chord roots (semitones above the key) per bar of four beats
  double swing = 0;
  bool drums = false;  // a soft kick and hi-hat, for the livelier tracks
};

// Renders a loop. Every note ends inside it and starts after a short attack, so the end joins the
// start without a seam or click.
std::string Music(const Track& track) {
  const int bars = static_cast<int>(track.bass.size());
  const double beat = 60.0 / track.bpm, eighth = beat / 2, total = bars * 4 * beat;
  SoundBuffer b(total, 7);
  const int scale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};
  for (std::size_t i = 0; i < track.melody.size(); ++i) {
    const int step = track.melody[i];
    if (step < 0 || step >= 15) continue;
    const double start = i * eighth + (i % 2 ? track.swing * eighth : 0);
    if (start >= total - 0.05) continue;
    b.Note(Timbre::Bell, M::Midi(track.key + 12 + scale[step]), start,
           std::min(eighth * 1.8, total - start - 0.01), 0.5);
  }
  for (int bar = 0; bar < bars; ++bar) {
    const int root = track.key - 12 + track.bass[bar];
    const bool second = bar >= bars / 2;
    for (int q = 0; q < 4; ++q) {
      const double at = (bar * 4 + q) * beat;
      b.Note(Timbre::Bass, M::Midi(q % 2 ? root + 7 : root), at, beat * 0.9, 0.35);
      b.Note(Timbre::Pluck, M::Midi(root + 24 + (q % 2 ? 4 : 7)), at + eighth, eighth * 0.8, 0.12);
      if (track.drums) {
        if (q % 2 == 0) b.Note(Timbre::Thump, 90, at, 0.18, 0.45);
        b.Noise(at + eighth, 0.035, 0.08, 0.95);
        if (second) b.Noise(at, 0.03, 0.05, 0.95);
      }
    }
    b.Note(Timbre::Pad, M::Midi(root + 12), bar * 4 * beat, 4 * beat - 0.02, 0.08);
    // A high answering bell on the first beat of each bar in the second half.
    if (second) b.Note(Timbre::Bell, M::Midi(root + 36), bar * 4 * beat, beat * 1.5, 0.14);
  }
  return b.Wav(0.7);
}

}  // namespace

void MakeSounds(AssetSink& sink) {
  int meow = 1;
  for (const Effect& effect : Effects()) {
    SoundBuffer b(effect.seconds, 11);
    effect.play(b);
    const std::string name = effect.name ? effect.name : "CatDrag" + std::to_string(meow++);
    sink.Bytes("sound", name + ".wav", b.Wav(effect.peak));
  }
  // Eight bars of eighth notes, played and answered; the same tune for both stage-1 tracks so the
  // speed-up feels like a gear change.
  const std::vector<int> tune{0, 2, 4, -1, 4, 5, 4, 2,  1, 3,  5, -1, 5, 4,  2, -1, 2, 4,  7,  -1, 7, 5,
                              4, 2, 1, 2,  3, 4, 2, -1, 0, -1, 4, 5,  7, -1, 7, 8,  7, 5,  3,  4,  5, -1,
                              5, 4, 3, 1,  2, 4, 5, 7,  5, 4,  2, -1, 1, 2,  3, 1,  0, -1, -1, -1};
  const std::vector<int> chords{0, 5, 9, 7, 0, 5, 7, 0};
  auto twice = [](const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
  };
  const std::vector<int> melody1 = twice(tune, Answer(tune)), chords1 = twice(chords, chords);
  // 16 bars at 100 bpm: 38.4 s.
  sink.Bytes("bgm_stage1", "Stage1.wav", Music({100, 60, melody1, chords1, 0.15, false}));
  // The speed-up: the same tune a tone higher, faster, with drums; 24 bars at 138 bpm: 41.7 s.
  sink.Bytes("bgm_stage1", "Stage1SpeedUp.wav",
             Music({138, 62, twice(melody1, tune), twice(chords1, chords), 0.0, true}));
  const std::vector<int> tune2{4, -1, 2,  4,  5, -1, 4, 2,  0,  2,  4, -1, 2, -1, -1, -1, 5, -1, 4,  5, 7, -1,
                               5, 4,  2,  4,  5, -1, 4, -1, -1, -1, 7, 8,  7, 5,  4,  -1, 2, 4,  5,  4, 2, 0,
                               1, -1, -1, -1, 2, 4,  5, 7,  8,  7,  5, 4,  2, -1, 1,  -1, 0, -1, -1, -1};
  const std::vector<int> chords2{0, 9, 5, 7, 0, 9, 5, 7};
  // 16 bars at 92 bpm: 41.7 s.
  sink.Bytes("bgm_stage2", "Stage2.wav",
             Music({92, 65, twice(tune2, Answer(tune2)), twice(chords2, chords2), 0.2, false}));
}

}  // namespace art
