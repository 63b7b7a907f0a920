/*
 * A dialog that edits a plan's title and cruising altitude. The constructor builds the form once
 * and ties the dialog's accepted signal to the callback, which gets the edited title as UTF-8 and
 * the spin box's value in feet. Ask is called for each showing: it sets the captions in the chosen
 * language, loads the plan's values and opens the dialog without waiting for it.
 */
#include "viewer/app/plan_properties.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "qtshared/qt_text.h"

namespace quorvel::viewer::app {
namespace {

// As high as the simulator's planner lets a plan cruise.
constexpr int kHighestCruiseFeet = 60000;

}  // namespace

PlanProperties::PlanProperties(QWidget* parent, std::function<void(std::string, int)> accepted)
    : QDialog(parent),
      accepted_(std::move(accepted)),
      titleCaption_(new QLabel(this)),
      title_(new QLineEdit(this)),
      altitudeCaption_(new QLabel(this)),
      altitude_(new QSpinBox(this)) {
    setObjectName("dlgPlanProperties");
    title_->setObjectName("txtPlanTitle");
    altitude_->setObjectName("spnCruisingAltitude");
    // Ask's setValue clamps a value outside 0 to 60000 into this range, so OK can hand back a
    // different altitude than the plan held.
    altitude_->setRange(0, kHighestCruiseFeet);
    altitude_->setSingleStep(500);
    altitude_->setSuffix(" ft");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QFormLayout(this);
    layout->addRow(titleCaption_, title_);
    layout->addRow(altitudeCaption_, altitude_);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This is tied to accepted, not to the OK button, so the callback runs only after accept();
    // Cancel and Escape go through reject and never call it.
    connect(this, &QDialog::accepted, this,
            [this] { accepted_(ToUtf8(title_->text()), altitude_->value()); });
}

void PlanProperties::Ask(const std::string& title, int cruisingAltitudeFeet, Language language) {
    const bool german = language == Language::German;
    setWindowTitle(german ? "Flugplan" : "Flight Plan");
    titleCaption_->setText(german ? "Titel:" : "Title:");
    altitudeCaption_->setText(german ? "Reiseflughöhe:" : "Cruising altitude:");
    title_->setText(ToQString(title));
    altitude_->setValue(cruisingAltitudeFeet);
    open();
}

}  // namespace quorvel::viewer::app
