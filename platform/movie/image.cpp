// The compact form of a movie description: writing it from a movie, reading a movie from it.
#include "platform/movie/image.h"

#include <isa-l/crc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace lf {

// Records go in and out as raw memory with no byte swapping, so a big-endian host would read a
// stored count of 1 as 16777216. The build stops there instead.
static_assert(std::endian::native == std::endian::little,
              "the block is written and read in the host's order, which is little-endian");

namespace {

// ---- the layout ----
// Every record is a plain struct copied in and out with memcpy, so a record may stand at any
// place in the block. Sizes are asserted: the layout is the version's.

constexpr char kMagic[8] = {'L', 'F', 'M', 'O', 'V', 'I', 'M', 'G'};

// The byte length isn't stored: the reader multiplies `count` by the size of the record type it
// asks for, so 3 symbols at 128 end at 128 + 3 * 104 = 440.
struct Section {
  uint32_t at = 0;     // offset in the block
  uint32_t count = 0;  // records (bytes for the pool)
};

struct Header {
  char magic[8];
  uint32_t version;
  uint32_t size;      // the whole block
  uint64_t checksum;  // of the bytes after it
  Section strings;    // StringRecord: where each text lies in the pool; text 0 is ""
  Section pool;       // the texts' bytes
  Section symbols;    // SymbolRecord, by name (byte order, each name once)
  Section placements; // PlacementRecord, each symbol's in a run
  Section labels;     // LabelRecord, each symbol's in a run
  Section frames;     // int32: each symbol's stops, then its blank frames
  Section styles;     // StyleRecord: the look of the text fields placed
  uint32_t name;      // texts
  uint32_t root;
  uint32_t words;
  uint32_t hasWords;  // 1: the movie has a words table (the text `words`), 0: none
  uint32_t wordRows;  // the rows of that table
  // Fills bytes 100 to 103 by name, so the doubles start at 104 with no unnamed gap whose bytes
  // could differ between two writes of one movie.
  uint32_t pad;
  double width;
  double height;
  double frameRate;
};
static_assert(sizeof(Header) == 128 && offsetof(Header, checksum) == kMovieImageChecksumAt);
// Byte 24. The magic, version and size before it are outside the sum, and ImageReader::read
// compares each of them directly.
constexpr size_t kChecksummed = kMovieImageChecksumAt + 8;  // the checksum covers from here

struct StringRecord {
  uint32_t at;
  uint32_t size;
};
static_assert(sizeof(StringRecord) == 8);

// The first/count pairs are runs in tables that all symbols share. Stops and blank frames are two
// runs in the same `frames` table.
struct SymbolRecord {
  double bounds[4];
  double textSize;
  uint32_t name;
  uint32_t arrow;
  uint32_t title;
  uint32_t text;
  uint32_t color;
  uint32_t textColor;
  int32_t frames;
  uint32_t firstLabel, labelCount;
  uint32_t firstPlacement, placementCount;
  uint32_t firstStop, stopCount;
  uint32_t firstBlank, blankCount;
  uint8_t kind;
  uint8_t role;
  uint8_t align;
  uint8_t hasColor;
};
static_assert(sizeof(SymbolRecord) == 104);

struct PlacementRecord {
  double x, y, scaleX, scaleY, rotation, alpha;
  uint32_t name;
  uint32_t symbol;
  uint32_t title;
  int32_t first, last;
  uint32_t style;  // 1 + the index of its StyleRecord for a text field; 0 for a clip
  uint8_t visible;
  uint8_t mouseEnabled;   // 0 unset, 1 false, 2 true
  uint8_t mouseChildren;  // the same
  uint8_t role;
  uint8_t pad[4];
};
static_assert(sizeof(PlacementRecord) == 80);

// A text field's look and its box (a clip's box is always empty).
struct StyleRecord {
  double box[4];
  double size;
  uint32_t text;
  uint32_t color;
  uint8_t align;
  uint8_t pad[7];
};
static_assert(sizeof(StyleRecord) == 56);

struct LabelRecord {
  uint32_t name;
  int32_t frame;
};
static_assert(sizeof(LabelRecord) == 8);

// The highest value the reader accepts for each enum byte; a greater one is refused before the
// cast. An enumerator added past one of these has to move its limit too, or records using it are
// refused.
constexpr uint8_t kLastKind = static_cast<uint8_t>(SymbolKind::Sound);
constexpr uint8_t kLastRole = static_cast<uint8_t>(Role::Backdrop);
constexpr uint8_t kLastAlign = static_cast<uint8_t>(TextAlign::Right);
constexpr int32_t kMaxFrames = 100000;  // as the JSON reader allows

// Keeps unset apart from false, which a plain 0 or 1 could not.
uint8_t tri(const std::optional<bool>& b) { return b ? (*b ? 2 : 1) : 0; }
// Takes every value but 0 and 2 as false, so readSymbol refuses bytes above 2 before calling it.
std::optional<bool> untri(uint8_t v) {
  if (v == 0) return std::nullopt;
  return v == 2;
}

// ---- writing ----

class Writer {
 public:
  // Puts "" in as id 0 before anything else, so empty texts share that id and
  // ImageReader::interned can return entry 0 without filling it.
  explicit Writer(const MovieDesc& m) : m_(m) {
    texts_.push_back("");
    ids_.emplace("", 0);
  }

  // Works in two stages: the loop over the symbols collects records and gathers texts, then the
  // sections are laid out. The text table and pool can only be built after the loop, because
  // records keep adding texts until the last one is made.
  std::string write() {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kMovieImageVersion;
    h.name = text(m_.name);
    h.root = text(m_.root);
    if (m_.words) {
      // The flag keeps an empty table apart from no table: one without columns is written as text
      // 0 with the flag at 1.
      h.hasWords = 1;
      h.words = text(wordsTsv(*m_.words));
      h.wordRows = count(m_.words->rows());
    }
    h.width = m_.width;
    h.height = m_.height;
    h.frameRate = m_.frameRate;

    std::vector<SymbolRecord> symbols;
    std::vector<PlacementRecord> placements;
    std::vector<LabelRecord> labels;
    std::vector<int32_t> frames;
    std::vector<StyleRecord> styles;
    // Records follow the map's order. The reader refuses a name that isn't greater than the one
    // before it, so this order must be kept.
    for (const auto& [name, info] : m_.symbols) {
      const SymbolInfo& s = *info;
      SymbolRecord r{};
      r.name = text(name);
      r.kind = static_cast<uint8_t>(s.kind);
      r.frames = s.frames;
      r.bounds[0] = s.bounds.x;
      r.bounds[1] = s.bounds.y;
      r.bounds[2] = s.bounds.width;
      r.bounds[3] = s.bounds.height;
      // Color 0 is a value like the others, so whether there is a color at all needs its own flag.
      r.hasColor = s.color ? 1 : 0;
      r.color = s.color.value_or(0);
      r.arrow = text(s.arrow);
      r.title = text(s.title);
      r.role = static_cast<uint8_t>(s.role);
      r.text = text(s.text.text);
      r.textSize = s.text.size;
      r.textColor = s.text.color;
      r.align = static_cast<uint8_t>(s.text.align);
      // Taken before this symbol's labels are added, so it is the index of the first of them. With
      // 5 labels already there and 2 here, the run is 5 and 2. An empty list gets the current end
      // and a count of 0, which the reader accepts.
      r.firstLabel = count(labels);
      r.labelCount = count(s.labels);
      for (const FrameLabel& l : s.labels) labels.push_back({text(l.name), l.frame});
      // Both lists go into one table, so each start must be read just before its own insert. With
      // 10 values there, 3 stops and 2 blanks give firstStop 10 and firstBlank 13, and the next
      // symbol starts at 15.
      r.firstStop = count(frames);
      r.stopCount = count(s.stops);
      frames.insert(frames.end(), s.stops.begin(), s.stops.end());
      r.firstBlank = count(frames);
      r.blankCount = count(s.blank);
      frames.insert(frames.end(), s.blank.begin(), s.blank.end());
      r.firstPlacement = count(placements);
      r.placementCount = count(s.placements);
      for (const Placement& p : s.placements) {
        PlacementRecord q{};
        q.name = text(p.name);
        q.symbol = text(p.symbol);
        q.title = text(p.title);
        q.first = p.first;
        q.last = p.last;
        q.x = p.x;
        q.y = p.y;
        q.scaleX = p.scaleX;
        q.scaleY = p.scaleY;
        q.rotation = p.rotation;
        q.alpha = p.alpha;
        q.visible = p.visible ? 1 : 0;
        q.mouseEnabled = tri(p.mouseEnabled);
        q.mouseChildren = tri(p.mouseChildren);
        q.role = static_cast<uint8_t>(p.role);
        // Only a text field has a record that can hold a box. A clip with a box that isn't all
        // zero would lose it without notice, so writing stops with an exception instead.
        if (p.text) {
          StyleRecord t{};
          t.box[0] = p.box.x;
          t.box[1] = p.box.y;
          t.box[2] = p.box.width;
          t.box[3] = p.box.height;
          t.text = text(p.text->text);
          t.size = p.text->size;
          t.color = p.text->color;
          t.align = static_cast<uint8_t>(p.text->align);
          styles.push_back(t);
          // Counted after the push, which gives the index plus 1: the first style is 1, and 0
          // stays free to mean a clip.
          q.style = count(styles);
        }
        else if (p.box.x != 0 || p.box.y != 0 || p.box.width != 0 || p.box.height != 0)
          throw std::invalid_argument("a clip placement with a text field's box");
        placements.push_back(q);
      }
      symbols.push_back(r);
    }

    // Room for the header comes first, so the offsets that append() returns count from the start
    // of the block and the first section lies at 128. The header is filled in once they are known.
    std::string out(sizeof(Header), '\0');
    std::vector<StringRecord> strings;
    std::string pool;
    // Texts stand end to end with no terminator, found only by their records: "", "Ball" and "ab"
    // get (0, 0), (0, 4) and (4, 2). A text's place in the table is its id, so the order of texts_
    // must be kept.
    for (const std::string& t : texts_) {
      strings.push_back({count(pool), count(t)});
      pool += t;
    }
    h.strings = append(out, strings);
    h.pool = append(out, pool);
    h.symbols = append(out, symbols);
    h.placements = append(out, placements);
    h.labels = append(out, labels);
    h.frames = append(out, frames);
    h.styles = append(out, styles);
    h.size = count(out);
    // The header goes in twice. The checksum covers the section table and the other fields from
    // byte 24 on, so they must be in the block before it is computed. The second copy adds the
    // checksum itself, which lies outside the bytes it covers.
    std::memcpy(out.data(), &h, sizeof h);
    h.checksum = movieImageChecksum(out);
    std::memcpy(out.data(), &h, sizeof h);
    return out;
  }

 private:
  template <class C>
  static uint32_t count(const C& c) {
    // Sizes and offsets are stored in 32 bits. Anything above 2147483647 throws here, before the
    // cast could cut it down to a wrong number.
    if (c.size() > UINT32_MAX / 2) throw std::length_error("a movie too large for its image");
    return static_cast<uint32_t>(c.size());
  }

  uint32_t text(std::string_view t) {
    auto it = ids_.find(std::string(t));
    if (it != ids_.end()) return it->second;
    // The id is the index the text is about to get, so texts_ and ids_ must grow together. Ids
    // follow the order of first use, which gives the same movie the same block each time.
    const uint32_t id = count(texts_);
    texts_.emplace_back(t);
    ids_.emplace(std::string(t), id);
    return id;
  }

  // The words table as the text of a words.tsv: reading it gives the same table.
  static std::string wordsTsv(const WordTable& w) {
    std::string out;
    auto line = [&](const std::vector<std::string>& cells) {
      for (size_t i = 0; i < cells.size(); ++i) {
        if (i) out += '\t';
        out += cells[i];
      }
      out += '\n';
    };
    // Without this a table with no columns would come out as a single line break rather than as
    // the empty text.
    if (w.columns().empty()) return out;
    line(w.columns());
    for (const auto& row : w.rows()) line(row);
    return out;
  }

  // Appends the records at an 8-byte boundary.
  template <class C>
  static Section append(std::string& out, const C& records) {
    // Rounds up to a multiple of 8: 130 becomes 136, while 128 stays. The section's offset is
    // taken after this, so the filler belongs to no section.
    out.resize((out.size() + 7) & ~size_t{7}, '\0');
    Section s{count(out), count(records)};
    // sizeof doesn't evaluate its operand, so `records[0]` is no access and an empty list is fine
    // here.
    const size_t bytes = records.size() * sizeof(records[0]);
    out.append(reinterpret_cast<const char*>(records.data()), bytes);
    out.resize((out.size() + 7) & ~size_t{7}, '\0');
    // Called for its check alone: the count taken above saw the block before these records were
    // added, and this one sees it after.
    count(out);
    return s;
  }

  // Held by reference, so the movie must outlive the writer.
  const MovieDesc& m_;
  // Indexed by text id; ids_ is the way back from a text to its id.
  std::vector<std::string> texts_;
  std::unordered_map<std::string, uint32_t> ids_;
};

// ---- reading ----

struct Damaged {
  std::string what;
};
// Leaves the reader from any depth; readMovieImage turns it into the error text. Damaged doesn't
// derive from std::exception, so it needs its own catch there.
[[noreturn]] void damaged(std::string what) { throw Damaged{std::move(what)}; }

// The messages of the checks made for every record, built away from the reading loops.
[[noreturn, gnu::cold, gnu::noinline]] void badText(uint32_t id, uint32_t texts, bool inPool) {
  if (inPool) damaged("the movie image's text " + std::to_string(id) + " lies outside its pool");
  damaged("the movie image names text " + std::to_string(id) + " of " + std::to_string(texts));
}
[[noreturn, gnu::cold, gnu::noinline]] void badRun(const char* what, std::string_view symbol) {
  damaged("the movie image's " + std::string(what) + " of symbol '" + std::string(symbol) +
          "' lie outside its table");
}
[[noreturn, gnu::cold, gnu::noinline]] void badFrame(std::string_view symbol, int32_t f,
                                                      int32_t frames) {
  damaged("the movie image gives symbol '" + std::string(symbol) + "' frame " +
          std::to_string(f) + " of " + std::to_string(frames));
}
[[noreturn, gnu::cold, gnu::noinline]] void badRecord(const char* what, size_t index,
                                                       std::string_view symbol) {
  damaged("the movie image's " + std::string(what) + " " + std::to_string(index) +
          " of symbol '" + std::string(symbol) + "' is damaged");
}

class ImageReader {
 public:
  // Keeps a view, not a copy: the bytes must stay in place while read() runs, since the section
  // views point into them.
  explicit ImageReader(std::string_view image) : b_(image) {}

  std::shared_ptr<MovieDesc> read() {
    // The size is checked before the header is copied out. A short input is called cut short
    // unless it has at least 8 bytes and they aren't the magic, so 5 bytes of anything are
    // reported as cut short.
    if (b_.size() < sizeof(Header)) {
      if (b_.size() >= sizeof kMagic && std::memcmp(b_.data(), kMagic, sizeof kMagic) != 0)
        damaged("not a movie image");
      damaged("the movie image is cut short (" + std::to_string(b_.size()) + " bytes)");
    }
    std::memcpy(&h_, b_.data(), sizeof h_);
    if (std::memcmp(h_.magic, kMagic, sizeof kMagic) != 0) damaged("not a movie image");
    // Tested before the size, the checksum and the sections, because the rest of the layout is
    // only known for this version.
    if (h_.version != kMovieImageVersion)
      damaged("a movie image of version " + std::to_string(h_.version) + " (this program reads " +
              std::to_string(kMovieImageVersion) + ")");
    // Comes before the checksum so that a truncated block is reported as cut short and not as a
    // mismatch.
    if (h_.size != b_.size())
      damaged("the movie image is " + std::to_string(b_.size()) + " bytes where its header says " +
              std::to_string(h_.size) + (b_.size() < h_.size ? " (cut short)" : ""));
    if (movieImageChecksum(b_) != h_.checksum)
      damaged("the movie image is damaged (its checksum does not match its bytes)");

    // text() needs both strings_ and pool_, so these are set before the first name is read.
    strings_ = section<StringRecord>(h_.strings, "texts");
    pool_ = section<char>(h_.pool, "text pool");
    if (h_.strings.count == 0) damaged("the movie image has no text table");
    symbols_ = section<SymbolRecord>(h_.symbols, "symbols");
    placements_ = section<PlacementRecord>(h_.placements, "placements");
    labels_ = section<LabelRecord>(h_.labels, "labels");
    frames_ = section<int32_t>(h_.frames, "frame lists");
    styles_ = section<StyleRecord>(h_.styles, "text styles");
    // Sized once for all ids: interned() returns references into this vector, which a later resize
    // could leave dangling.
    interned_.resize(h_.strings.count);

    auto m = std::make_shared<MovieDesc>();
    m->name = text(h_.name);
    m->root = text(h_.root);
    m->width = h_.width;
    m->height = h_.height;
    m->frameRate = h_.frameRate;
    if (h_.hasWords > 1) damaged("the movie image's words flag is " + std::to_string(h_.hasWords));
    // The words were checked when the block was made; they are read when first looked up.
    if (h_.hasWords)
      m->words = std::make_shared<WordTable>(WordTable::deferred(std::string(text(h_.words)), h_.wordRows));

    // Every symbol in one block, each handed out as a pointer that shares the block.
    const uint32_t n = h_.symbols.count;
    // Sized in full here and not grown afterwards, because the pointers made below point at its
    // elements. Holding one symbol keeps all of them alive.
    auto block = std::make_shared<std::vector<SymbolInfo>>(n);
    std::string_view previous;
    for (uint32_t i = 0; i < n; ++i) {
      const SymbolRecord r = record<SymbolRecord>(symbols_, i);
      const std::string_view name = text(r.name);
      // Strictly rising names also rule out duplicates: "Ball" after "Ball" is refused just as
      // "Ball" after "Cat" is. The order is what makes the end() hint below the right place for
      // each insert.
      if (name.empty() || (i > 0 && name <= previous))
        damaged("the movie image's symbol " + std::to_string(i) + " is out of order");
      previous = name;
      SymbolInfo& s = (*block)[i];
      readSymbol(r, name, s);
      m->symbols.emplace_hint(m->symbols.end(), std::string(name),
                              std::shared_ptr<const SymbolInfo>(block, &s));
    }
    // An empty root is let through; Library::createRoot answers that case with a trace line and
    // nullptr.
    if (!m->root.empty() && !m->symbol(m->root))
      damaged("the movie image's root symbol '" + m->root + "' is not among its symbols");
    return m;
  }

 private:
  template <class T>
  std::string_view section(const Section& s, const char* what) const {
    // Computed in 64 bits, where the largest 32-bit count times a record's size can't wrap around
    // to a small end that would pass the check. An offset inside the header is refused even for an
    // empty section.
    const uint64_t end = uint64_t{s.at} + uint64_t{s.count} * sizeof(T);
    if (end > b_.size() || s.at < sizeof(Header))
      damaged(std::string("the movie image's ") + what + " lie outside it");
    return b_.substr(s.at, static_cast<size_t>(end - s.at));
  }

  // Makes no range check of its own: `i` must already be known to lie below the section's count,
  // through run(), the id check in text() or the style check in readSymbol.
  template <class T>
  static T record(std::string_view records, uint32_t i) {
    T r;
    std::memcpy(&r, records.data() + size_t{i} * sizeof(T), sizeof(T));
    return r;
  }

  // A run of `count` records from `first` in a section of `total`.
  static void run(uint32_t first, uint32_t count, uint32_t total, const char* what,
                  std::string_view symbol) {
    // The sum is widened first: in 32 bits a start of 4294967295 with a count of 2 would wrap to 1
    // and pass. A run of 0 records may start right at the end of its table.
    if (uint64_t{first} + count > total) badRun(what, symbol);
  }

  // Checks the id against the table, then the record's span against the pool. The result is a view
  // into the block, not a copy.
  std::string_view text(uint32_t id) const {
    if (id >= h_.strings.count) badText(id, h_.strings.count, false);
    const StringRecord s = record<StringRecord>(strings_, id);
    if (uint64_t{s.at} + s.size > pool_.size()) badText(id, h_.strings.count, true);
    return pool_.substr(s.at, s.size);
  }

  // Each text is interned once; later uses share it.
  const InternedText& interned(uint32_t id) {
    if (id >= h_.strings.count) badText(id, h_.strings.count, false);
    InternedText& i = interned_[id];
    // An empty entry means not made yet. Entry 0 is left as it is, since it stands for the empty
    // text.
    if (i.empty() && id != 0) i = InternedText(text(id));
    return i;
  }

  // Frames count from 1, so a symbol of 10 frames accepts 1 to 10 and refuses 0 and 11. Returning
  // the value lets callers check and assign in one step.
  static int32_t frame(int32_t f, int32_t frames, std::string_view symbol) {
    if (f < 1 || f > frames) badFrame(symbol, f, frames);
    return f;
  }

  void readSymbol(const SymbolRecord& r, std::string_view name, SymbolInfo& s) {
    // Comes first because the casts below rely on these limits and the frame checks measure
    // against r.frames.
    if (r.kind > kLastKind || r.role > kLastRole || r.align > kLastAlign || r.hasColor > 1 ||
        r.frames < 1 || r.frames > kMaxFrames)
      damaged("the movie image's symbol '" + std::string(name) + "' is damaged");
    s.name = name;
    s.kind = static_cast<SymbolKind>(r.kind);
    s.frames = r.frames;
    s.bounds = {r.bounds[0], r.bounds[1], r.bounds[2], r.bounds[3]};
    if (r.hasColor) s.color = r.color;
    s.arrow = interned(r.arrow);
    s.title = interned(r.title);
    s.role = static_cast<Role>(r.role);
    s.text.text = text(r.text);
    s.text.size = r.textSize;
    s.text.color = r.textColor;
    s.text.align = static_cast<TextAlign>(r.align);

    // Each run is checked before its list is resized, so a wrong count is refused instead of
    // asking for memory the table could not fill.
    run(r.firstLabel, r.labelCount, h_.labels.count, "labels", name);
    s.labels.resize(r.labelCount);
    for (uint32_t i = 0; i < r.labelCount; ++i) {
      const LabelRecord l = record<LabelRecord>(labels_, r.firstLabel + i);
      s.labels[i].name = interned(l.name);
      s.labels[i].frame = frame(l.frame, r.frames, name);
    }
    run(r.firstStop, r.stopCount, h_.frames.count, "stops", name);
    run(r.firstBlank, r.blankCount, h_.frames.count, "blank frames", name);
    s.stops.resize(r.stopCount);
    for (uint32_t i = 0; i < r.stopCount; ++i)
      s.stops[i] = frame(record<int32_t>(frames_, r.firstStop + i), r.frames, name);
    s.blank.resize(r.blankCount);
    for (uint32_t i = 0; i < r.blankCount; ++i)
      s.blank[i] = frame(record<int32_t>(frames_, r.firstBlank + i), r.frames, name);

    run(r.firstPlacement, r.placementCount, h_.placements.count, "placements", name);
    s.placements.resize(r.placementCount);
    for (uint32_t i = 0; i < r.placementCount; ++i) {
      const PlacementRecord q = record<PlacementRecord>(placements_, r.firstPlacement + i);
      Placement& p = s.placements[i];
      // The style is compared with > and not >= because it counts from 1: with 4 styles, 4 is the
      // last and reads index 3. Together with the frame() calls below, this gives 1 <= first <=
      // last <= frames.
      if (q.visible > 1 || q.mouseEnabled > 2 || q.mouseChildren > 2 || q.role > kLastRole ||
          q.style > h_.styles.count || q.first > q.last)
        badRecord("placement", i, name);
      p.name = interned(q.name);
      p.symbol = interned(q.symbol);
      p.title = interned(q.title);
      p.first = frame(q.first, r.frames, name);
      p.last = frame(q.last, r.frames, name);
      p.x = q.x;
      p.y = q.y;
      p.scaleX = q.scaleX;
      p.scaleY = q.scaleY;
      p.rotation = q.rotation;
      p.alpha = q.alpha;
      p.visible = q.visible != 0;
      p.mouseEnabled = untri(q.mouseEnabled);
      p.mouseChildren = untri(q.mouseChildren);
      p.role = static_cast<Role>(q.role);
      // A text field may leave its symbol empty, as its look comes from the style record. A
      // placement without a style has to name a symbol.
      if (q.style) {
        const StyleRecord t = record<StyleRecord>(styles_, q.style - 1);
        if (t.align > kLastAlign)
          badRecord("text style of placement", i, name);
        p.box = {t.box[0], t.box[1], t.box[2], t.box[3]};
        TextStyle& style = p.text.emplace();
        style.text = text(t.text);
        style.size = t.size;
        style.color = t.color;
        style.align = static_cast<TextAlign>(t.align);
      } else if (p.symbol.empty()) {
        badRecord("placement (of no symbol)", i, name);
      }
    }
  }

  std::string_view b_;
  Header h_{};
  std::string_view strings_, pool_, symbols_, placements_, labels_, frames_, styles_;
  std::vector<InternedText> interned_;
};

}  // namespace

// The length_error and invalid_argument thrown while writing reach the caller, unlike reading
// failures, which come back as text.
std::string writeMovieImage(const MovieDesc& movie) { return Writer(movie).write(); }

// The movie is assigned only once read() has returned, so a failure partway leaves no half-built
// movie, just the error. The second catch covers library exceptions such as a failed allocation.
MovieLoad readMovieImage(std::string_view image, std::string_view sourceName) {
  MovieLoad r;
  try {
    r.movie = ImageReader(image).read();
  } catch (const Damaged& e) {
    r.error = std::string(sourceName) + ": " + e.what;
  } catch (const std::exception& e) {
    r.error = std::string(sourceName) + ": " + e.what();
  }
  return r;
}

uint64_t movieImageChecksum(std::string_view image) {
  // Limits the start to the input's length, since substr throws when asked to start past the end.
  // An input shorter than 24 bytes gets the checksum of no bytes, which is 0.
  const size_t from = std::min(image.size(), kChecksummed);
  return crc32c(image.substr(from));
}

// CRC-32C (the Castagnoli polynomial, reflected, as iSCSI uses it): ISA-L's, which picks the
// processor's own instruction where it has one. It takes an int length, so a longer text goes in
// parts.
uint32_t crc32c(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // 2^30 bytes fit in an int, so the cast below keeps the value.
  constexpr size_t kPart = size_t{1} << 30;
  // crc32_iscsi inverts neither its start value nor its result, so both are done here. The running
  // value passes from part to part as it is; inverting it between parts would change the result
  // for long inputs.
  uint32_t c = ~0u;
  for (size_t n = bytes.size(); n > 0;) {
    const size_t part = std::min(n, kPart);
    c = crc32_iscsi(const_cast<unsigned char*>(p), static_cast<int>(part), c);
    p += part;
    n -= part;
  }
  return ~c;
}

}  // namespace lf
