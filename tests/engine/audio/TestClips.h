#pragma once
// Clips made in memory for the audio tests: 16-bit PCM WAV files of a given
// length and format, and the header pages of an Ogg Vorbis stream (enough
// for reading a length without a device, not for decoding).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace audiotest {

inline void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<char>((value >> (8 * i)) & 0xff) : '\0');
}

// A WAV file holding `frames` sample frames of a quiet tone.
inline std::string MakeWav(std::uint32_t frames, std::uint32_t rate = 44100, std::uint16_t channels = 2) {
  const std::uint32_t blockAlign = channels * 2u;
  const std::uint32_t dataSize = frames * blockAlign;
  std::string wav = "RIFF";
  PutLittleEndian(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  PutLittleEndian(wav, 16, 4);
  PutLittleEndian(wav, 1, 2);  // PCM
  PutLittleEndian(wav, channels, 2);
  PutLittleEndian(wav, rate, 4);
  PutLittleEndian(wav, rate * blockAlign, 4);
  PutLittleEndian(wav, blockAlign, 2);
  PutLittleEndian(wav, 16, 2);
  wav += "data";
  PutLittleEndian(wav, dataSize, 4);
  // A quiet triangle wave, written in place: clips of several seconds are made in every test.
  const std::size_t header = wav.size();
  wav.resize(header + dataSize);
  char* out = wav.data() + header;
  for (std::uint32_t f = 0; f < frames; ++f) {
    const int phase = static_cast<int>(f % 200);
    const auto sample =
        static_cast<std::uint16_t>(static_cast<std::int16_t>((phase < 100 ? phase : 200 - phase) * 10));
    for (std::uint16_t c = 0; c < channels; ++c) {
      *out++ = static_cast<char>(sample & 0xff);
      *out++ = static_cast<char>(sample >> 8);
    }
  }
  return wav;
}

// A WAV of about `seconds` at 44.1 kHz stereo (the mixer's own format, so decoding keeps every frame).
inline std::string MakeWavSeconds(double seconds) {
  return MakeWav(static_cast<std::uint32_t>(std::lround(seconds * 44100)));
}

inline std::string OggPage(std::uint8_t type, std::uint64_t granule, std::uint32_t sequence,
                           const std::string& packet) {
  std::string page = "OggS";
  page.push_back(0);  // version
  page.push_back(static_cast<char>(type));
  PutLittleEndian(page, granule, 8);
  PutLittleEndian(page, 7, 4);  // stream serial number
  PutLittleEndian(page, sequence, 4);
  PutLittleEndian(page, 0, 4);  // checksum (not checked when only the length is read)
  page.push_back(1);            // one segment
  page.push_back(static_cast<char>(packet.size()));
  return page + packet;
}

// The identification page of a Vorbis stream at `rate` and a last page whose granule says `samples`.
inline std::string MakeOggHeaders(std::uint32_t rate, std::uint64_t samples) {
  std::string id = "\x01vorbis";
  PutLittleEndian(id, 0, 4);  // version
  id.push_back(1);            // channels
  PutLittleEndian(id, rate, 4);
  PutLittleEndian(id, 0, 12);  // bitrates
  id.push_back(static_cast<char>(0xb8));
  id.push_back(1);  // framing
  return OggPage(0x02, 0, 0, id) + OggPage(0x04, samples, 1, std::string(1, '\0'));
}

}  // namespace audiotest
