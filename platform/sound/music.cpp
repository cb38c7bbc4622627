/*
 * Parses the note language into notes timed in eighths and builds a single-track MIDI file from
 * them. The file builder reads every part, collects the events of all parts in one list, sorts it
 * by tick and writes each event with its distance from the one before. Lengths come from the same
 * parser, so the end of the track agrees with the notes. A part that cannot be read makes the file
 * empty, while the length functions just pass over it.
 */
#include "platform/sound/music.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace lf {

namespace {

constexpr int kTicksPerEighth = 240;  // 480 ticks a quarter

// One key of a chord: "C4", "F#3", "Bb5", "n36"; -1 when it is none.
int keyOf(std::string_view t) {
  // A lone "n" falls through to the letter check and is refused there. The limit is tested at each
  // digit, so a long number cannot overflow.
  if (t.size() >= 2 && t[0] == 'n') {
    int k = 0;
    for (char c : t.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
      k = k * 10 + (c - '0');
      if (k > 127) return -1;
    }
    return k;
  }
  // Semitones above the C of the same octave; A and B come out highest because an octave starts at
  // C.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (t.empty() || t[0] < 'A' || t[0] > 'G') return -1;
  int key = kSemitone[t[0] - 'A'];
  size_t i = 1;
  // An accidental may cross the octave: Cb4 is 0 - 1 + 60 = 59, the same key as B3.
  if (i < t.size() && (t[i] == '#' || t[i] == 'b')) key += t[i++] == '#' ? 1 : -1;
  bool minus = i < t.size() && t[i] == '-';
  if (minus) ++i;
  // Exactly one digit must be left, so "C" and "C10" are both refused.
  if (i + 1 != t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
  const int octave = (minus ? -1 : 1) * (t[i] - '0');
  // C4 gives (4 + 1) * 12 = 60 and C-1 gives 0. G9 is 127, the highest key; G#9 is refused.
  key += (octave + 1) * 12;
  return key >= 0 && key <= 127 ? key : -1;
}

// Seven bits a byte, highest group first, with the top bit set on all but the last byte: 240
// becomes 0x81 0x70. Five bytes are enough for 32 bits.
void vlq(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = static_cast<uint8_t>(v & 0x7f);
  while ((v >>= 7) != 0) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7f));
  while (n > 0) out.push_back(buf[--n]);
}

void be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>((v >> s) & 0xff));
}

}  // namespace

std::optional<std::vector<MusicNote>> readNotes(std::string_view notes, std::string* error,
                                               int* eighths) {
  std::vector<MusicNote> out;
  int at = 0, length = 2;
  size_t i = 0;
  while (i < notes.size()) {
    while (i < notes.size() && (notes[i] == ' ' || notes[i] == '\n' || notes[i] == '|')) ++i;
    if (i >= notes.size()) break;
    size_t j = i;
    while (j < notes.size() && notes[j] != ' ' && notes[j] != '\n' && notes[j] != '|') ++j;
    const std::string_view token = notes.substr(i, j - i);
    auto bad = [&](const char* why) {
      if (error) *error = "'" + std::string(token) + "' at " + std::to_string(i) + ": " + why;
      return std::nullopt;
    };
    std::string_view keys = token;
    // The length is taken before the keys and stays in force for later tokens, rests included:
    // after "r:4", a plain "C4" lasts four eighths.
    if (size_t colon = token.find(':'); colon != std::string_view::npos) {
      keys = token.substr(0, colon);
      const std::string_view len = token.substr(colon + 1);
      int n = 0;
      for (char c : len) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || n > 1000) return bad("bad length");
        n = n * 10 + (c - '0');
      }
      if (len.empty() || n <= 0) return bad("bad length");
      length = n;
    }
    if (keys != "r") {
      size_t k = 0;
      // Runs up to and including the end, so that "C4+" yields an empty last key, which is
      // refused.
      while (k <= keys.size()) {
        size_t plus = keys.find('+', k);
        if (plus == std::string_view::npos) plus = keys.size();
        const int key = keyOf(keys.substr(k, plus - k));
        if (key < 0) return bad("not a note");
        out.push_back({at, length, key});
        k = plus + 1;
      }
    }
    // Moves on once a token, not once a key, so the keys of a chord share their start.
    at += length;
    i = j;
  }
  if (eighths) *eighths = at;
  return out;
}

int scoreEighths(const Score& score) {
  int longest = 0;
  for (const MusicPart& p : score.parts) {
    int length = 0;
    if (readNotes(p.notes, nullptr, &length)) longest = std::max(longest, length);
  }
  return longest;
}

double scoreMs(const Score& score) {
  const int bpm = std::clamp(score.bpm, 20, 300);
  // An eighth is half a beat, 30000 / bpm ms: 12 eighths at 100 bpm last 3600 ms. The clamp must
  // stay the same as the file builder's, or this time would no longer match the file.
  return scoreEighths(score) * 30000.0 / bpm;
}

std::vector<uint8_t> standardMidiFile(const Score& score, std::string* error) {
  struct Event {
    uint32_t tick;
    int order;  // at one tick: set-up first, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
  };
  std::vector<Event> events;
  const int bpm = std::clamp(score.bpm, 20, 300);
  const auto usPerQuarter = static_cast<uint32_t>(60000000 / bpm);
  // The tempo has three bytes. The slowest allowed, 20 bpm, is 3000000 microseconds a quarter and
  // fits; 300 bpm is 200000, or 0x030d40.
  events.push_back({0, 0,
                    {0xff, 0x51, 0x03, static_cast<uint8_t>(usPerQuarter >> 16),
                     static_cast<uint8_t>(usPerQuarter >> 8), static_cast<uint8_t>(usPerQuarter)}});
  for (const MusicPart& p : score.parts) {
    std::string why;
    auto notes = readNotes(p.notes, &why);
    if (!notes) {
      if (error) *error = why;
      return {};
    }
    const auto ch = static_cast<uint8_t>(std::clamp(p.channel, 0, 15));
    // At least 1, because a MIDI note-on with velocity 0 counts as a release.
    const auto vel = static_cast<uint8_t>(std::clamp(p.velocity, 1, 127));
    if (ch != 9)
      events.push_back({0, 0, {static_cast<uint8_t>(0xc0 | ch),
                               static_cast<uint8_t>(std::clamp(p.program, 0, 127))}});
    for (const MusicNote& n : *notes) {
      const auto on = static_cast<uint32_t>(n.start * kTicksPerEighth);
      // Released a little early, so that a repeated key is struck again.
      const auto off = static_cast<uint32_t>((n.start + n.length) * kTicksPerEighth - 10);
      const auto key = static_cast<uint8_t>(n.key);
      events.push_back({on, 2, {static_cast<uint8_t>(0x90 | ch), key, vel}});
      events.push_back({off, 1, {static_cast<uint8_t>(0x80 | ch), key, 0}});
    }
  }
  const auto end = static_cast<uint32_t>(scoreEighths(score) * kTicksPerEighth);
  // Events are gathered part by part, so they must be sorted before unsigned tick differences are
  // taken. A stable sort keeps the score's order among equals.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
  });
  std::vector<uint8_t> track;
  uint32_t now = 0;
  for (const Event& e : events) {
    vlq(track, e.tick - now);
    now = e.tick;
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
  }
  // A single note of four eighths is released at tick 950 and the track ends at 960, so 10 is
  // written here.
  vlq(track, end > now ? end - now : 0);
  track.insert(track.end(), {0xff, 0x2f, 0x00});

  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
  file.push_back(static_cast<uint8_t>((kTicksPerEighth * 2) >> 8));
  file.push_back(static_cast<uint8_t>((kTicksPerEighth * 2) & 0xff));
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  // The track's size stands before its bytes, which is why the track is built first.
  be32(file, static_cast<uint32_t>(track.size()));
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace lf
