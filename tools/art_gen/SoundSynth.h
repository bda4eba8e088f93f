#pragma once
// A tiny deterministic synthesiser for placeholder sounds: a mono float
// buffer at a fixed sample rate, notes of a few soft timbres (bell, pluck,
// pop, meow glide, noise whoosh) mixed in at given times, and the encoding
// as a 16-bit PCM WAV file. Noise comes from a seeded generator held by
// the buffer, so the same calls give the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace art {

enum class Timbre { Bell, Pluck, Pop, Pad, Bass, Thump };

class SoundBuffer {
 public:
  static constexpr int kRate = 22050;

  explicit SoundBuffer(double seconds, std::uint32_t seed = 1);

  // A note of `frequency` Hz starting at `start` seconds for `length` seconds at `gain` (0..1).
  void Note(Timbre timbre, double frequency, double start, double length, double gain);
  // A glide from one frequency to another (a meow, a whoosh of tone), with a little vibrato.
  void Glide(double from, double to, double start, double length, double gain, double vibrato = 0);
  // Filtered noise (a rustle or whoosh); `brightness` 0..1.
  void Noise(double start, double length, double gain, double brightness);

  // Scales the mix so its peak sits at `peak` (0..1) and returns it as a WAV file.
  std::string Wav(double peak = 0.8);
  double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }

  // Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
  static double Midi(int note);

 private:
  double Random();  // -1..1
  void Add(std::size_t index, double value);

  std::vector<double> samples_;
  std::uint32_t state_;
};

}  // namespace art
