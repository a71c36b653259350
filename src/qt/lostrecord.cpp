// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/lostrecord.h"

#include "platform/posix/filestore.h"
#include "platform/posix/initext.h"

namespace zv::qt {

std::string rescueFileFor(const std::string& storeFile) { return storeFile + ".rescue"; }

bool keepLostRecord(const std::string& storeFile, const std::string& section,
                    const std::vector<std::pair<const char*, std::string>>& values,
                    const std::string& why, std::FILE* err) {
  std::fprintf(err, "zuruv-valdoran: your credits could not be saved: %s\n", why.c_str());
  const std::string rescue = rescueFileFor(storeFile);
  // A rescue file that is there already keeps what it holds: another slot,
  // or this one from an earlier run, which this record replaces.
  store::FileRead old = store::readRegularFile(rescue, store::IniFileStore::kMaxFileBytes);
  std::string failed;
  if (old.status == store::FileRead::Status::Unreadable) {
    failed = old.reason;
  } else {
    store::IniText text(std::move(old.bytes));
    for (const auto& [key, value] : values) text.set(section, key, value);
    if (auto notKept = store::replaceFile(rescue, text.image())) failed = *notKept;
  }
  if (failed.empty()) {
    std::fprintf(err,
                 "zuruv-valdoran: they are kept in %s; with the game closed, put its [%s] "
                 "section in place of the one in %s to have them back\n",
                 rescue.c_str(), section.c_str(), storeFile.c_str());
    return true;
  }
  std::fprintf(err, "zuruv-valdoran: nor could they be kept in %s (%s); they were:\n[%s]\n",
               rescue.c_str(), failed.c_str(), section.c_str());
  for (const auto& [key, value] : values)
    std::fprintf(err, "%s=%s\n", key, store::encodeValue(value).c_str());
  return false;
}

}  // namespace zv::qt
