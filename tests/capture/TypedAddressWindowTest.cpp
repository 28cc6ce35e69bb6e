// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Add Contact command with an address typed into its five lines.
#include "ui_frmLMaker.h"
#include "editing/ContactWindowFixture.h"
#include "editing/frmNewContact.h"
#include "ui_frmNewContact.h"

namespace {

// Gives the contact-window fixture a helper that fills the main window's address boxes.
class TypedAddress : public ContactWindowFixture {
 protected:
  // Copies lines[i] into box i+1, so the array follows the window's top-to-bottom order. Every box
  // is set, and an empty string clears it.
  void type(const std::array<QString, 5>& lines) {
    QLineEdit* boxes[] = {main->ui->txtLMLine1, main->ui->txtLMLine2, main->ui->txtLMline3, main->ui->txtLMLine4,
                          main->ui->txtLMLine5};
    for (int i = 0; i < 5; ++i) boxes[i]->setText(lines[size_t(i)]);
  }
};

}  // namespace

TEST_F(TypedAddress, PartsArriveInAFreshAddContactWindowShortenedPartsMarked) {
  openFile();
  type({"John Q. Smith", "123 Main street Apt 5", "Rancho Santa Margarita, CA 92688", "", ""});
  main->ui->mnuAdd->trigger();
  frmNewContact* w = window<frmNewContact>();
  ASSERT_TRUE(w);
  activate(w);
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(fake.events, (QStringList{"message:Add Contact"}));
  EXPECT_TRUE(fake.messages.at(0).text.contains("City: Rancho Santa Mar (typed: Rancho Santa Margarita)"));
  EXPECT_TRUE(w->fields().at(City)->toolTip().contains("Rancho Santa Margarita"));
  EXPECT_TRUE(w->fields().at(FName)->toolTip().isEmpty());
  ContactFields expected;
  expected[FName] = "John";
  expected[MiddleInit] = "Q";
  expected[LName] = "Smith";
  expected[FStreet] = "123 Main street";
  expected[SStreet] = "Apt 5";
  expected[City] = "Rancho Santa Mar";
  expected[State] = "CA";
  expected[Zip] = "92688";
  EXPECT_EQ(w->fields().texts(), expected);
  EXPECT_EQ(QApplication::focusWidget(), w->fields().at(FName));

  // Saving writes one 400-byte record. It begins with an 11-character first name, '|', the
  // initial, '|' and a 16-character last name, 30 bytes in all, and the first street starts at
  // offset 31.
  w->ui->cmdSave->click();
  settle();
  const QByteArray b = bytes();
  ASSERT_EQ(b.size(), 400);
  EXPECT_EQ(b.left(30), "John       |Q|Smith           ");
  EXPECT_EQ(b.mid(31, 30), "123 Main street               ");
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->ui->txtLMLine1->text(), "John Q. Smith");  // the typed lines stay
}

// "Smith" holds no space to split on, so the command beeps, says why and leaves the main window up
// with no contact window.
TEST_F(TypedAddress, LineOneWithoutABlankOpensNothing) {
  openFile();
  type({"Smith", "123 Main street", "", "", ""});
  main->ui->cmdAddContact->click();
  settle();
  EXPECT_FALSE(window<frmNewContact>());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(fake.events, (QStringList{"beep", "message:Incorrect entry"}));
  EXPECT_EQ(fake.messages.at(0).text, "Line 1 must contain a space.");
}
