// File names as the file system holds them, as texts the window shows and edits: a byte that
// is no part of valid UTF-8 becomes a lone surrogate (U+DC80..U+DCFF) and turns back into the
// same byte, so a name from an old archive ("K\xF6ln.adi" in Latin-1) opens as it was given.
#pragma once

#include <QString>
#include <QUrl>
#include <string>
#include <string_view>

namespace zelvora {

QString NameFromBytes(std::string_view bytes);
// The bytes NameFromBytes took; a surrogate that it cannot have made is written as U+FFFD.
std::string BytesFromName(const QString& name);

// The name of a local file's address as its bytes spell it: a file manager percent-encodes
// the name's bytes, whatever they are.
QString NameOfLocalFile(const QUrl& url);

// The name made absolute against the current folder, "." and ".." taken out, bytes kept.
QString AbsoluteName(const QString& name);

}  // namespace zelvora
