/*
 * Reads whole files and replaces them through a temporary, reporting failure by return value.
 */
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/services/detail/delivery.h"
#include "platform/storage/durable.h"
#include "platform/trace/trace.h"

namespace lf::services_detail {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file sets failbit on out, not on in, so it yields an empty string rather than
  // nullopt.
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  // An empty string means success; otherwise it holds the reason.
  const std::string why = durable::replaceFile(path, tmp, bytes);
  if (!why.empty()) traceWarn("services", path.filename().string() + ": " + why);
  return why.empty();
}

}  // namespace lf::services_detail
