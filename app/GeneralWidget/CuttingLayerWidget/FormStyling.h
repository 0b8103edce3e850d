#pragma once

class QDoubleSpinBox;
class QSpinBox;
class QWidget;

// One look for the drop-down lists and spin-box arrows of the parameter
// pages. The arrow images come from each page's style sheet, which carries
// the rules of formSpinBoxArrowRules(); these functions only set the two
// dynamic properties ("upIcon", "downIcon") those rules test.
namespace FormStyling {

// The popup view's style sheet every styled combo box gets.
const char *comboPopupStyleSheet();

// The four attribute-selector rules a page style sheet adds when it uses the
// arrow functions.
const char *spinBoxArrowRules();

} // namespace FormStyling

// Gives every combo box below root a rounded, frameless popup list showing
// six items and whole (never elided) texts.
void styleComboBoxPopups(QWidget *root);

// Names unnamed spin boxes below root ("spinBox_%1", "doubleSpinBox_%1",
// counted apart), sets their arrow state and keeps it following value
// changes for as long as root lives.
void initSpinBoxButtonIcons(QWidget *root);

// Recompute the arrow properties of one box; re-polishes only on a change.
void updateSpinBoxBtnIcon(QSpinBox *box);
void updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box);
