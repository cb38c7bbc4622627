// libFuzzer target for the downloaded XML feeds and the level version list: outside text must
// never crash or hang the parser or the lookups, and the lookups must agree with each other
// (a missing item reads as "" and 0, a number is the text's number, the version list is the
// document's L<N> children).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/feeds.h"
#include "platform/trace/trace.h"

namespace {

[[noreturn]] void die(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz_feeds: %s %.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The elements the game reads from its feeds, and the attributes it reads from them.
constexpr const char* kFeedElements[] = {
    "farrowmerev7",  "farrowmerev8", "NewLink",          "Changed",
    "ChangedF",      "PromoID",      "GameName",         "DisplayFullPromo",
    "NewGameLaunch", "NewGamelink",  "NewGamelink1",     "MaxsessionId",
    "ChangeId",      "NewGameName",  "FarrowmereEscape", "Quillhaven"};
constexpr const char* kFeedAttributes[] = {"id", "f", "id1", "id2", "id3", "id6", "f1", "f2"};

// A missing node: every lookup empty, all the way down.
void checkMissing(const lf::XmlNode& n) {
  if (n.exists()) die("a missing node exists");
  if (!n.name().empty() || !n.text().empty() || n.number() != 0) die("a missing node has content");
  if (n.hasAttribute("id") || !n.attribute("id").empty() || n.attributeNumber("id") != 0)
    die("a missing node has an attribute");
  if (!n.children().empty() || !n.children("id").empty()) die("a missing node has children");
  if (n.child("id").exists()) die("a missing node has a child");
}

void checkAttributes(const lf::XmlNode& n) {
  for (const char* a : kFeedAttributes) {
    const std::string value = n.attribute(a);
    if (!n.hasAttribute(a) && !value.empty()) die("an absent attribute has a value", a);
    if (!sameNumber(n.attributeNumber(a), lf::textToNumber(value)))
      die("attributeNumber is not the attribute's number", value);
  }
}

// One element: its lookups agree, and its children are what children(name) and child(name) say.
void checkElement(const lf::XmlNode& n) {
  if (!n.exists()) die("a listed node does not exist");
  if (n.name().empty()) die("an element without a name");
  if (!sameNumber(n.number(), lf::textToNumber(n.text())))
    die("number() is not the text's number", n.text());
  checkAttributes(n);
  const std::vector<lf::XmlNode> all = n.children();
  if (all.empty()) {
    checkMissing(n.child(n.name()));  // no element children: no child of any name
    return;
  }
  const std::string first = all.front().name();
  size_t named = 0;
  for (const lf::XmlNode& c : all) named += c.name() == first;
  const std::vector<lf::XmlNode> byName = n.children(first);
  if (byName.size() != named) die("children(name) disagrees with children()", first);
  for (const lf::XmlNode& c : byName) {
    if (c.name() != first) die("children(name) gave another name", c.name());
  }
  if (n.child(first).name() != first) die("child(name) is not the first of that name", first);
}

// Every element of the document, without recursion (a deep document must not exhaust the stack).
size_t walk(const lf::XmlNode& root) {
  std::vector<lf::XmlNode> pending{root};
  size_t seen = 0;
  while (!pending.empty()) {
    const lf::XmlNode n = std::move(pending.back());
    pending.pop_back();
    checkElement(n);
    ++seen;
    for (lf::XmlNode& c : n.children()) pending.push_back(std::move(c));
  }
  return seen;
}

void checkVersionList(std::string_view text, const lf::XmlDocument& doc) {
  const auto list = lf::parseLevelVersionList(text);
  if (list.has_value() != doc.ok()) die("the version list and the document disagree on the text");
  if (!list) return;
  if (*list != lf::levelVersionsFrom(doc))
    die("parseLevelVersionList differs from levelVersionsFrom");
  for (const auto& [level, version] : *list) {
    if (level < lf::kFirstVersionedLevel || level > lf::kLastVersionedLevel)
      die("a level out of range in the version list");
    const std::string name = "L" + std::to_string(level);
    const std::vector<lf::XmlNode> els = doc.root().children(name);
    if (els.size() != 1) die("a listed level has no single element", name);
    if (els.front().number() != version) die("a listed version is not the element's number", name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lf::setTraceSink([](lf::TraceLevel, std::string_view, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const lf::XmlDocument doc = lf::XmlDocument::parse(text);
  if (!doc.ok()) {
    if (doc.error().empty()) die("a refused document without a reason");
    checkMissing(doc.root());
    checkMissing(doc.child("L1"));
  } else {
    if (!doc.root().exists()) die("a parsed document without a top element");
    for (const char* element : kFeedElements) {
      const lf::XmlNode n = doc.child(element);
      if (n.exists()) {
        checkElement(n);
      } else {
        checkMissing(n);
      }
    }
    walk(doc.root());
  }
  checkVersionList(text, doc);
  lf::textToNumber(text);  // the feeds' number conversion on arbitrary text
  return 0;
}
