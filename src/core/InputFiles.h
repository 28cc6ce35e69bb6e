// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a job reads, which no output of the job may replace: `import F.DAT in.csv
// --report F.DAT` or a PDF printed over the open contact file would destroy what they read.
// The command line checks its words before it starts; every OutputFile checks the inputs in
// use in this process (the open contact files), which is what the windows rely on.
#include <QString>
#include <QStringList>

namespace files {

// True when a and b name one file (see files::sameFile): the same device and inode, or the
// same path once links are followed when neither is there yet.
bool sameFile(const QString& a, const QString& b);

}  // namespace files

// While an InputInUse lives, no OutputFile of this process replaces the file it names.
class InputInUse {
 public:
  explicit InputInUse(const QString& path);
  ~InputInUse();
  InputInUse(const InputInUse&) = delete;
  InputInUse& operator=(const InputInUse&) = delete;

 private:
  QString path_;
};

// The first of `inputs`, or else of the inputs in use, that writing `output` would replace;
// a null string when there is none.
QString inputReplacedBy(const QString& output, const QStringList& inputs = {});
// Why such an output is refused: "it is the same file as the input F.DAT".
QString sameAsInputReason(const QString& input);
