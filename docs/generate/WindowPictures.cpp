// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a picture of each window, as the program draws it, for the user manual (at build
// time, into the build folder) and the README (tools/screenshots, into docs/images):
//   zentrova_pictures OUTDIR
//   zentrova_pictures OUTDIR LANGUAGE    the main window only, translated, as main-window-LANGUAGE.png
// Every window is opened on the offscreen platform from a main window of its own, over a
// small contacts file in a temporary Zentrova folder, and grabbed to OUTDIR/NAME.png; a
// file that already holds the same picture is left alone. A new window gets one row in
// kPictures.
#include "app/ContactWindows.h"
#include "app/HelpWindows.h"
#include "app/QtPlatform.h"
#include "app/UiLanguage.h"
#include "app/frmBirthdays.h"
#include "app/frmLMaker.h"
#include "app/frmSettings.h"
#include "capture/frmLMAbout.h"
#include "contacts/ContactRecord.h"
#include "core/Platform.h"
#include "editing/ContactFieldWidgets.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/frmNewContact.h"
#include "exchange/frmLMExport.h"
#include "exchange/frmLMImport.h"
#include "list/frmViewAll.h"
#include "printing/AlignmentSheet.h"
#include "printing/PdfPrintDevice.h"
#include "printing/PrintDevice.h"
#include "printing/SheetCatalogue.h"
#include "printing/SilentPlatform.h"
#include "ui_frmEdDelViewContact.h"
#include "ui_frmLMImport.h"
#include "ui_frmLMaker.h"
#include "ui_frmSettings.h"
#include "ui_frmViewAll.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Answers every question the way the pictures need and never shows a dialog.
class PicturePlatform : public SilentPlatform {
 public:
  PicturePlatform() : SilentPlatform(QDate(2026, 3, 1)) {}
  QString contactsFile;
  QString answer = "1";
  QPixmap preview;  // the last print preview, as shown
  QString inputBox(const QString&, const QString&, const QString&) override { return answer; }
  QString openFileDialog(const FileDialogRequest&) override { return contactsFile; }
  // The real preview dialog, grabbed once it has drawn its pages, then closed.
  void printPreview(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate) override {
    printPreviewWithCommand(paint, decorate, {});
  }
  void printPreviewWithCommand(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate,
                               const std::function<void()>&) override {
    QTimer::singleShot(500, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(w); dialog && dialog->isVisible()) {
          preview = dialog->grab();
          dialog->reject();
        }
    });
    QtPlatform().printPreviewWithCommand(paint, decorate, {});
  }
};

ContactFields contact(std::initializer_list<std::pair<ContactField, const char*>> values) {
  ContactFields f;
  for (const auto& [field, text] : values) f[field] = QString::fromUtf8(text);
  return f;
}

// A main window of its own over Friends.DAT, a file of two contacts.
struct Stage {
  Stage() {
    qputenv("ZENTROVA_HOME", home.path().toUtf8());
    platform.contactsFile = home.filePath("Friends.DAT");
    QFile file(platform.contactsFile);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(ContactRecord::fromFields(contact({{FName, "Ann"}, {MiddleInit, "B"}, {LName, "Lee"},
                                                    {FStreet, "4 Elm Rd"}, {City, "Springfield"}, {State, "IL"},
                                                    {Zip, "62701"}, {Country, "USA"}, {HPhone, "217-555-0142"},
                                                    {Email, "ann.lee@example.com"}, {Birthdate, "04/10/1980"},
                                                    {Category, "Christmas;Golf"}}),
                                           true)
                     .bytes());
      file.write(ContactRecord::fromFields(contact({{FName, "Bob"}, {LName, "Ray"}, {FStreet, "12 Oak Street"},
                                                    {City, "Peoria"}, {State, "IL"}, {Zip, "61602"}}),
                                           true)
                     .bytes());
    }
  }
  void openFile() { main.ui->mnuFileOpen->trigger(); }
  void type(std::initializer_list<const char*> lines) {
    QLineEdit* boxes[] = {main.ui->txtLMLine1, main.ui->txtLMLine2, main.ui->txtLMline3, main.ui->txtLMLine4,
                          main.ui->txtLMLine5};
    int i = 0;
    for (const char* line : lines) boxes[i++]->setText(QString::fromUtf8(line));
  }
  template <class W>
  W* child() {
    return main.findChild<W*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // More contacts at the end of Friends.DAT.
  void add(std::initializer_list<ContactFields> contacts) {
    QFile file(platform.contactsFile);
    if (!file.open(QIODevice::Append)) return;
    for (const ContactFields& f : contacts) file.write(ContactRecord::fromFields(f, true).bytes());
  }

  QTemporaryDir home;
  // A question box drawn over the window's picture, as the user sees it.
  std::unique_ptr<QMessageBox> question;
  PicturePlatform platform;
  frmLMaker main{platform};
};

QWidget* mainWindow(Stage& s) {
  s.type({"Mr. John Smith", "12 Oak Street", "Springfield, IL  62701"});
  s.main.ui->txtLMline3->setFocus();
  return &s.main;
}

QWidget* addContactFromTypedLines(Stage& s) {
  s.openFile();
  s.type({"John Q. Smith", "123 Main street Apt 5", "New York, NY 10001"});
  s.main.ui->cmdAddContact->click();
  return s.child<frmNewContact>();
}

QWidget* contactInformation(Stage& s) {
  s.openFile();
  s.main.ui->cmdFindContact->click();
  auto* w = s.child<frmEdDelViewContact>();
  if (w) {  // Ann Lee picked from the list
    w->ui->cboFindContact->setCurrentIndex(0);
    w->cboFindContact_Click(0);
  }
  return w;
}

QWidget* contactAskingToSave(Stage& s) {
  auto* w = static_cast<frmEdDelViewContact*>(contactInformation(s));
  if (!w) return nullptr;
  w->fields().at(City)->setText("Decatur");
  s.question = buildMessageBox("Save changes to Ann Lee?", mb::SaveDiscardCancel + mb::Question, "Unsaved changes", nullptr);
  return w;
}

QWidget* comingBirthdays(Stage& s) {
  s.add({contact({{FName, "Chen"}, {LName, "Wei"}, {Birthdate, "03/09/1975"}}),
         contact({{FName, "Dora"}, {LName, "Kim"}, {Birthdate, "03/04/1990"}}),
         contact({{FName, "Eve"}, {LName, "Moss"}, {Birthdate, "03/14/1962"}})});
  s.openFile();
  return s.main.findChild<frmBirthdays*>();
}

QWidget* about(Stage& s) { return openAbout(s.platform, &s.main); }

// Shown with the same country wherever the manual is built.
QWidget* settingsWindow(Stage& s) {
  frmSettings* w = openSettings(s.platform, &s.main);
  w->ui->cboHomeCountry->setCurrentIndex(w->ui->cboHomeCountry->findText("United Kingdom"));
  return w;
}

QWidget* contactList(Stage& s) {
  // Long values stay in their columns, cut with "…".
  s.add({contact({{FName, "Bartholomew"}, {MiddleInit, "X"}, {LName, "Featherstonehaug"}, {City, "Rancho Cucamonga"},
                  {State, "CA"}, {Zip, "91730-1234"}, {HPhone, "(909) 555-0111"}, {CPhone, "+1 909 555 0199"},
                  {Email, "bartholomew.featherstonehaug@ranchocucamonga.example"}})});
  s.openFile();
  s.main.ui->mnuViewAll->trigger();
  auto* w = s.child<frmViewAll>();
  if (w) {  // every contact, sorted by last name
    w->ui->optSearchAll->setChecked(true);
    w->ui->optLnameSort->setChecked(true);
    w->ui->cmdACGetReport->click();
  }
  return w;
}

// After importing a phone's export that repeats a contact on file and has values too long.
QWidget* importContacts(Stage& s) {
  s.openFile();
  s.main.ui->mnuImport->trigger();
  auto* w = s.child<frmLMImport>();
  const QString cards = s.home.filePath("Phone contacts.vcf");
  QFile file(cards);
  if (w && file.open(QIODevice::WriteOnly)) {
    file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEMAIL:ann.lee@example.com\r\nEND:VCARD\r\n"
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Montgomery-Fitzwilliam;Catherine;;;\r\n"
               "ADR;TYPE=HOME:;;1200 North Lakeshore Drive Apartment 12;Chicago;Illinois;60611;USA\r\n"
               "TEL;TYPE=WORK:+44 (0)20 7946 0958\r\nEND:VCARD\r\n"
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ode;Cy;;;\r\nADR:;;1 Palm Way;29 Palms;Ontario;K1A 0B6;Canada\r\n"
               "END:VCARD\r\n");
    file.close();
    s.platform.contactsFile = cards;
    w->ui->cmdCsvOpen->click();
    w->ui->cmdStartImport->click();
  }
  return w;
}

QWidget* exportContacts(Stage& s) {
  s.openFile();
  s.main.ui->mnuExport->trigger();
  return s.child<frmLMExport>();
}

// A picture that is no window of its own (a preview's grab), shown as one to be taken.
QWidget* shown(const QPixmap& picture) {
  if (picture.isNull()) return nullptr;
  auto* label = new QLabel;
  label->setAttribute(Qt::WA_DeleteOnClose);
  label->setPixmap(picture);
  label->resize(picture.size());
  label->show();
  return label;
}

QWidget* barcodePreview(Stage& s) {
  s.main.ui->cmdBarcode->click();
  s.type({"", "ZEN-4711"});
  s.main.ui->optLMCenter->click();
  s.platform.answer = "1-30";
  s.main.ui->optLMLabel->click();
  s.main.ui->mnuFilePrintPreview->trigger();
  return shown(s.platform.preview);
}

QWidget* envelopePreview(Stage& s) {
  s.type({"Ann Lee", "9 Elm Road", "Salem, OR 97301"});
  s.main.ui->optLMEnvelope->click();
  s.main.ui->cboLMEnvelope->setCurrentIndex(0);
  emit s.main.ui->cboLMEnvelope->activated(0);
  s.main.ui->mnuFilePrintPreview->trigger();
  return shown(s.platform.preview);
}

struct Picture {
  const char* name;
  QWidget* (*open)(Stage&);
};

constexpr Picture kPictures[] = {
    {"main-window", mainWindow},
    {"add-contact", addContactFromTypedLines},
    {"contact-information", contactInformation},
    {"contact-asking-to-save", contactAskingToSave},
    {"birthdays", comingBirthdays},
    {"about", about},
    {"settings", settingsWindow},
    {"list-window", contactList},
    {"import-window", importContacts},
    {"export-window", exportContacts},
    {"barcode-preview", barcodePreview},
    {"envelope-preview", envelopePreview},
};

QByteArray png(const QPixmap& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// Writes the file unless it already holds these bytes.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return true;
  file.close();
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(zentrova);
  QApplication::setWindowIcon(QIcon(":/zentrova.svg"));
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: zentrova_pictures OUTDIR [LANGUAGE]\n");
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
  const UiTranslation translation(language);
  if (!language.isEmpty() && !translation.loaded()) {
    std::fprintf(stderr, "zentrova_pictures: no translation for %s\n", argv[2]);
    return 2;
  }
  int failures = 0;
  for (const Picture& p : kPictures) {
    if (!language.isEmpty() && p.open != mainWindow) continue;
    Stage stage;
    QWidget* window = p.open(stage);
    QApplication::processEvents();
    const QString file = QString::fromLatin1(p.name) + (language.isEmpty() ? "" : "-" + language) + ".png";
    QPixmap picture = window && window->isVisible() ? window->grab() : QPixmap();
    if (stage.question && !picture.isNull()) {
      stage.question->adjustSize();
      const QPixmap box = stage.question->grab();
      QPainter painter(&picture);
      painter.drawPixmap((picture.width() - box.width()) / 2, (picture.height() - box.height()) / 2, box);
      painter.setPen(QColor(96, 96, 96));
      painter.drawRect((picture.width() - box.width()) / 2, (picture.height() - box.height()) / 2, box.width() - 1,
                       box.height() - 1);
    }
    const QByteArray bytes = picture.isNull() ? QByteArray() : png(picture);
    if (bytes.isEmpty() || !writeIfChanged(outDir + "/" + file, bytes)) {
      std::fprintf(stderr, "zentrova_pictures: no picture of %s\n", p.name);
      ++failures;
    }
    if (window && window != &stage.main) window->close();
  }
  if (!language.isEmpty()) return failures ? 1 : 0;
  // The alignment sheet as a PDF file; tools/screenshots turns it into the manual's picture.
  PicturePlatform platform;
  PdfPrintDevice sheet(outDir + "/alignment-sheet.pdf");
  if (printAlignmentSheet(platform, sheet, *findSheet("5160"), "Office printer, Avery 5160 labels, moved none") !=
      JobResult::Printed) {
    std::fprintf(stderr, "zentrova_pictures: no alignment sheet\n");
    ++failures;
  }
  return failures ? 1 : 0;
}
