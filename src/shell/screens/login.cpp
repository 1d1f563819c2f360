/*
 * Asks for the password, the entry code and, outside the head office, the code of the office, and
 * returns the accepted login. The boxes open up in steps: the entry code yields the role, and the
 * role decides which code box appears and which table its code is looked up in. Each box is tested
 * when it is left, and login() repeats the tests before it prepares the office and its exchange
 * files. A failed password clears the form and with it the role.
 */
#include "shell/screens/login.h"

#include "exchange/files.h"
#include "ui/form.h"

namespace zemra::shell {
namespace {

using namespace ui;

class SecretBox : public Box {
public:
    SecretBox(Form* owner, const QString& name, const QString& label, char shownAs)
        : Box(owner, name, label, capitals(6)) {
        setEchoMode(Password);
        // The style sheet takes the character as its code number, so '@' goes in as 64 and '*' as
        // 42.
        setStyleSheet(QString("lineedit-password-character: %1").arg(int(shownAs)));
        setShownLength(10);
    }
};

class qvmenu : public Form {
public:
    explicit qvmenu(MainWindow& window) : Form(window, "qvmenu", "Password") {
        auto* logo = new Picture(this, "Image1", {130, 130}, false);
        const dbf::Folder& folder = office.drive.mdirname;
        Panel& card = centredPanel(500);
        card.heading(office.compname).row({txtpassword}).row({txtentcode, txtenttype}).row({txtredi, txtinscode});
        card.aside(*logo);
        logo->setVisible(logo->load(folder.pathOf(folder.has("logo.jpg") ? "logo.jpg" : "blank.bmp")));
        lab1 = card.labelOf(txtredi);
        lab1->setObjectName("lab1");
        txtinscode.setAccessibleName("Institute Code");

        txtpassword.onLeave([this] { return passwordHolds(); });
        // An empty entry code may be left here, but login() calls acceptEntryCode() without this
        // exception.
        txtentcode.onLeave([this] { return txtentcode.isEmpty() || acceptEntryCode(); });
        txtredi.onLeave([this] { return officeCodeHolds(txtredi); });
        txtinscode.onLeave([this] { return officeCodeHolds(txtinscode); });

        addButtons({cmdlogin});
        addExit(cmdexit);
        cmdexit.validates = false;
    }

    void clear() override {
        role_.reset();
        Form::clear();
        for (QWidget* part : std::initializer_list<QWidget*>{lab1, &txtredi, &txtinscode})
            part->hide();
        cmdlogin.lock();
    }

    // Set at the end of login() alone, so it stays empty when the form is left in another way.
    std::optional<Login> accepted;

private:
    bool passwordHolds() {
        const PasswordTest test = testPassword(office, txtpassword.value());
        if (test == PasswordTest::Passed)
            return true;
        if (test != PasswordTest::Empty)
            announce(this, test == PasswordTest::Wrong ? "Invalid Password !!!" : "Invalid User Name !!!", "Error");
        clear();
        return false;
    }

    bool acceptEntryCode() {
        role_ = roleOf(office, txtentcode.value());
        if (!role_) {
            inform("Invalid Code ....... ");
            txtentcode.setText({});
            txtentcode.focus();
            return false;
        }
        txtenttype.setValue(tables.tblogin.find(&qvlogin::entcode, txtentcode.value()).value_or(qvlogin()).enttype);
        cmdlogin.lock(false);

        // txtredi serves both regions and districts, so its label changes with the role.
        // officeCodeHolds() also builds its message from this label.
        lab1->setText(role_ == Role::Region     ? "Region Code"
                      : role_ == Role::District ? "District Code"
                                                : "Institute Code");
        lab1->setVisible(role_ != Role::HeadOffice);
        txtredi.setAccessibleName(lab1->text());
        txtredi.setVisible(role_ == Role::Region || role_ == Role::District);
        txtinscode.setVisible(role_ == Role::Institute);
        return true;
    }

    // An empty box is refused without a message, an unknown code with one; both times the box is
    // emptied and keeps the focus.
    bool officeCodeHolds(Box& box) {
        const QString code = box.value();
        const bool known = role_ == Role::Region     ? tables.regmst.find(&tbregion::regcode, code).has_value()
                           : role_ == Role::District ? tables.dismst.find(&tbdistrict::discode, code).has_value()
                                                     : tables.intmst.find(&tbintmst::inscode, code).has_value();
        if (!box.isEmpty() && known)
            return true;
        if (!box.isEmpty())
            inform(lab1->text() + " Not Found ...... ");
        box.setText({});
        box.focus();
        return false;
    }

    // A box can be passed by with the mouse, so all three are tested again.
    void login() {
        if (!passwordHolds() || !acceptEntryCode())
            return;
        // For the head office this picks the hidden txtredi, whose content is not tested.
        Box& codeBox = role_ == Role::Institute ? txtinscode : txtredi;
        if (role_ != Role::HeadOffice && !officeCodeHolds(codeBox))
            return;
        // If this or the creation of the exchange files throws, accepted stays empty and the form
        // is not left.
        office.qvdbcre();
        const Role role = role_.value_or(Role::Institute);
        exchange::createExchangeFiles(office, role, codeBox.value());
        office.gentcode = txtentcode.value();
        accepted = Login{role, codeBox.value()};
        exit();
    }

    std::optional<Role> role_;
    SecretBox txtpassword{this, "txtpassword", "Password", '@'};
    SecretBox txtentcode{this, "txtentcode", "Enter Your Code", '*'};
    LockedBox txtenttype{this, "txtenttype", {}, 2};
    // Set by the constructor from the card; clear() and acceptEntryCode() use it without a test
    // for null.
    QLabel* lab1;
    Box txtredi{this, "txtredi", "Region Code", capitals(2)};
    Box txtinscode{this, "txtinscode", {}, capitals(6)};
    Button cmdlogin{this, "cmdlogin", "&Log In", [this] { login(); }};
    Button cmdexit{this, "cmdexit", "&Exit"};
};

} // namespace

std::optional<Login> askLogin(MainWindow& window) {
    qvmenu form(window);
    window.run(form);
    return form.accepted;
}

} // namespace zemra::shell
