// The main window's Add Contact command with an address typed into its five lines.
#include "ui_frmLMaker.h"
#include "editing/ContactWindowFixture.h"
#include "editing/frmNewContact.h"
#include "ui_frmNewContact.h"

namespace {

class TypedAddress : public ContactWindowFixture {
 protected:
  void type(const std::array<QString, 5>& lines) {
    QLineEdit* boxes[] = {main->ui->txtLMLine1, main->ui->txtLMLine2, main->ui->txtLMline3, main->ui->txtLMLine4,
                          main->ui->txtLMLine5};
    for (int i = 0; i < 5; ++i) boxes[i]->setText(lines[size_t(i)]);
  }
};

}  // namespace

TEST_F(TypedAddress, PartsArriveInAFreshAddContactWindowAndSaveAsTyped) {
  openFile();
  type({"John Q. Smith", "123 Main street Apt 5", "New York, NY 10001", "", ""});
  main->ui->mnuAdd->trigger();
  frmNewContact* w = window<frmNewContact>();
  ASSERT_TRUE(w);
  activate(w);
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(fake.messages.empty());
  ContactFields expected;
  expected[FName] = "John";
  expected[MiddleInit] = "Q";
  expected[LName] = "Smith";
  expected[FStreet] = "123 Main street";
  expected[SStreet] = "Apt 5";
  expected[City] = "New York";
  expected[State] = "NY";
  expected[Zip] = "10001";
  EXPECT_EQ(w->fields().texts(), expected);
  EXPECT_EQ(QApplication::focusWidget(), w->fields().at(FName));

  w->ui->cmdSave->click();
  settle();
  const QByteArray b = bytes();
  ASSERT_EQ(b.size(), 400);
  EXPECT_EQ(b.left(30), "John       |Q|Smith           ");
  EXPECT_EQ(b.mid(31, 30), "123 Main street               ");
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->ui->txtLMLine1->text(), "John Q. Smith");  // the typed lines stay
}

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
