/*
 * Mixes synthesised tones and noise into one mono buffer of doubles and encodes the result as a
 * 16-bit WAV. Note, Glide and Noise each turn seconds into sample indices, compute one value per
 * sample and sum it in through Add, so sounds overlap freely. The sum may pass 1.0 while mixing,
 * because Wav measures the loudest sample and scales everything at the end. Noise advances the
 * buffer's generator state, so the order of Noise calls affects the bytes.
 */
#include "tools/art_gen/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Attack and release ramps (seconds) keep every note free of clicks.
double Envelope(double t, double length, double attack, double decay) {
  if (t < 0 || t > length) return 0;
  const double rise = std::min(1.0, t / attack);
  // The last 10 ms fade to zero because the decay alone leaves a step: at decay 3.2 a 0.5 s note
  // still has about 0.2 of its level.
  const double fall = std::min(1.0, (length - t) / 0.01);
  return rise * fall * std::exp(-t * decay);
}

}  // namespace

// Length is at least 0.01 s (220 samples), and seed 0 gives the same noise as seed 1.
SoundBuffer::SoundBuffer(double seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(0.01, seconds) * kRate), 0.0), state_(seed ? seed : 1) {}

double SoundBuffer::Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

double SoundBuffer::Random() {
  state_ = state_ * 1664525u + 1013904223u;
  // Drops the low 8 bits, the least random ones of such a generator; the remaining 24 bits divided
  // by 2^23 span 0 to just under 2.
  return (state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// Samples past the end are dropped, so a late note is cut off and the buffer never grows.
void SoundBuffer::Add(std::size_t index, double value) {
  if (index < samples_.size()) samples_[index] += value;
}

void SoundBuffer::Note(Timbre timbre, double f, double start, double length, double gain) {
  // A negative start moves the whole note to 0 instead of trimming its beginning.
  const std::size_t first = static_cast<std::size_t>(std::max(0.0, start) * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double p = 2 * kPi * f * t;
    double v = 0;
    switch (timbre) {
      case Timbre::Bell:  // a soft music-box bell
        v = (std::sin(p) + 0.35 * std::sin(2.01 * p) * std::exp(-t * 6) +
             0.15 * std::sin(3.98 * p) * std::exp(-t * 9)) *
            Envelope(t, length, 0.003, 3.2);
        break;
      case Timbre::Pluck:
        v = (std::sin(p) + 0.4 * std::sin(2 * p) + 0.2 * std::sin(3 * p)) * Envelope(t, length, 0.002, 7);
        break;
      case Timbre::Pop:  // a rounded blip whose pitch drops a little
        // The pitch heard is the slope of the phase, f * (1 - 0.6 * t / length), so 1000 Hz ends
        // at 400 Hz.
        v = std::sin(2 * kPi * f * t * (1 - 0.3 * t / length)) * Envelope(t, length, 0.002, 18);
        break;
      case Timbre::Pad:
        // Holds its level without decay; a pad shorter than 0.55 s never reaches full gain, as the
        // ramps overlap.
        v = (std::sin(p) + 0.3 * std::sin(p * 1.003 + 1) + 0.2 * std::sin(2 * p)) * std::min(1.0, t / 0.25) *
            std::min(1.0, (length - t) / 0.3);
        break;
      case Timbre::Bass:
        v = (std::sin(p) + 0.25 * std::sin(2 * p)) * Envelope(t, length, 0.01, 2.5);
        break;
      case Timbre::Thump:
        // Here the slope reaches zero at the end of the note.
        v = std::sin(2 * kPi * f * t * (1 - 0.5 * t / length)) * Envelope(t, length, 0.001, 14);
        break;
    }
    Add(first + i, gain * v);
  }
}

void SoundBuffer::Glide(double from, double to, double start, double length, double gain, double vibrato) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0, start) * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double k = t / length;
    // Up and back down for a meow-like contour when `to` is above `from`.
    const double shape = std::sin(kPi * std::min(1.0, k * 1.2));
    // With 400 to 700 Hz over 1 s, the pitch peaks at 0.42 s and is back at 400 by 0.83 s.
    const double f = from + (to - from) * shape + vibrato * std::sin(2 * kPi * 6 * t);
    // Phase is accumulated because f changes with each sample.
    phase += 2 * kPi * f / kRate;
    const double v = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase);
    const double env = std::min(1.0, t / 0.02) * std::min(1.0, (length - t) / 0.06);
    Add(first + i, gain * v * env);
  }
}

void SoundBuffer::Noise(double start, double length, double gain, double brightness) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0, start) * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  const double a = std::clamp(brightness, 0.02, 1.0);
  double low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // One-pole low-pass: a small `a` follows the noise slowly and sounds duller, 1 passes it
    // unfiltered.
    low += a * (Random() - low);
    const double env = std::sin(kPi * t / length);
    Add(first + i, gain * low * env);
  }
}

std::string SoundBuffer::Wav(double peak) {
  double top = 0;
  for (double s : samples_) top = std::max(top, std::abs(s));
  // A silent buffer stays silent instead of dividing by zero.
  const double scale = top > 0 ? peak / top : 0;
  std::string out = "RIFF";
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, kRate, 4);
  PutLe(out, kRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  for (double s : samples_) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -1.0, 1.0) * 32767));
    PutLe(out, static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

}  // namespace art
