// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file an import reads, taken a chunk at a time: only a regular file is read (a device
// or a pipe may never end), no larger than the limits below, its lines decoded one by one.
// A first pass (scanImportInput) checks the limits and learns what the file is before a
// contact is written; the second hands out its lines. Neither holds more than a line.
#include "exchange/TextDecoding.h"
#include "exchange/TextLines.h"

#include <QStringDecoder>
#include <optional>
#include <vector>

// No contact's line comes near it: a longer line is left out unread.
inline constexpr qsizetype kLongestImportLine = 64 * 1024;

class ImportTextReader : public LineSource {
 public:
  // Opens the file: AppError as for any file that cannot be read, ContactFileRefused for one
  // over 2 GiB (or, once read that far, over 10,000,000 lines). Without an encoding, a byte order mark decides, else UTF-8 is tried
  // (utf8Failed() tells when the bytes were not UTF-8).
  explicit ImportTextReader(const QString& path, std::optional<TextEncoding> encoding = std::nullopt);
  ~ImportTextReader() override;
  ImportTextReader(const ImportTextReader&) = delete;
  ImportTextReader& operator=(const ImportTextReader&) = delete;

  TextEncoding encoding() const { return encoding_; }
  bool utf8Failed() const { return utf8Failed_; }
  qint64 bytesRead() const { return bytesRead_; }
  qint64 fileSize() const { return fileSize_; }
  int linesRead() const { return number_; }
  // The lines longer than kLongestImportLine, left out: their numbers.
  const std::vector<int>& longLines() const { return longLines_; }

 protected:
  bool read(TextLine& line) override;

 private:
  int nextNumber();
  bool fill();  // one more chunk decoded onto the buffer; false at the file's end
  void decodeFirst(QByteArrayView bytes);

  QString path_;
  int fd_ = -1;
  std::optional<TextEncoding> asked_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  QStringDecoder decoder_;
  bool started_ = false, ended_ = false, utf8Failed_ = false, lfMayFollow_ = false;
  QString buffer_;
  qsizetype at_ = 0;
  int number_ = 0;
  qint64 bytesRead_ = 0, fileSize_ = 0;
  std::vector<int> longLines_;
};

// What the first pass learnt.
struct ImportInputFacts {
  TextEncoding encoding = TextEncoding::Utf8;
  int lines = 0;
  bool vCard = false;  // a line of its own reads BEGIN:VCARD
};

// Reads the whole file once: refuses it (ContactFileRefused) when it holds more than
// 10,000,000 lines; AppError InputPastEnd when it is empty.
ImportInputFacts scanImportInput(const QString& path);
