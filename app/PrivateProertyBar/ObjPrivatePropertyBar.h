#pragma once

#include "IResizable.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"
#include "facade/Quarvel.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class ComNetwork;
class QCheckBox;
class QComboBox;
class QGraphicsItem;
class QLineEdit;
class QSlider;
class QTextEdit;
class TypingPause;
class VariableTextWidget;
struct qrCodeParam;
struct s_barCodeParam;
struct s_codeTextParam;
struct s_textParam;
struct s_imageParam;
struct s_itemPropety;

// The column at the canvas' right edge that edits what belongs to one kind
// of object: texts, rounded rectangles, 2D codes and barcodes, images,
// delays and colour images, one stacked page each. Every change goes
// through the facade, which rebuilds the object. Showing an object fills
// the page with the controls' signals blocked, so it writes nothing back.
class ObjPrivatePropertyBar : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit ObjPrivatePropertyBar(QWidget *parent = nullptr);
    ~ObjPrivatePropertyBar() override;

    // Picks the page and title for a shape id; false when it has none.
    bool showPageForType(int shapeId);
    int expandedWidth() const { return m_expandedWidth; }
    void updateObjPrivateBarWidth(int width);

    void applyScale(double factor) override;
    void applyScreenStyles();
    void updateTextEditHeight();
    void setCircularTextVisible(bool visible);
    void EnableControl();

    const ObjPrivatePropertyBarForm &form() const { return ui; }
    VariableTextWidget *textVarWidget() const { return m_textVarWidget; }
    VariableTextWidget *codeVarWidget() const { return m_codeVarWidget; }
    double barScale() const { return m_barScale; }
    // Hands what was typed into the text and code boxes to their objects
    // now rather than at the next pause in typing.
    void flushTyping();

signals:
    // The image page's mode switched between grey and dotted (the marking
    // panel adapts its power slider).
    void sendModeChanged(bool symbol);

public slots:
    void onManuaUpdateList();
    // A marking-mode change: the image's fill outline follows the mode,
    // then the page reloads, as the mode decides the image modes offered.
    void onHideImgFrame();
    void onUpdateImgMode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_HideBtn_clicked();
    void on_TLSpinBox_valueCommitted(double percent);
    void on_DelayTimeLineEdit_valueCommitted(double milliseconds);

    // Text page.
    void on_FontSizeComboBox_currentTextChanged(const QString &arg1);
    void on_AlignmentComboBox_currentTextChanged(const QString &arg1);
    void on_TextSpacingLineEdit_valueCommitted(double mm);
    void on_TextRowSpacingLineEdit_valueCommitted(double mm);
    void on_TextStylesComboBox_currentIndexChanged(int index);
    void on_ConstantWidthCheckBox_stateChanged(int arg1);
    void on_CircularTextCheckBox_stateChanged(int arg1);
    void on_reverseTextCB_stateChanged(int arg1);
    void on_lineEdit_ArcRadius_valueCommitted(double mm);
    void on_StartAngleLineEdit_valueCommitted(double angle);
    void on_AngleRangeLineEdit_valueCommitted(double angle);
    void on_textEdit_textChanged();
    void on_EnableTextCheckBox_stateChanged(int arg1);
    void on_FontTypeComboBox_currentIndexChanged(int index);

    // Code page.
    void on_CodeTypeCB_currentIndexChanged(int index);
    void on_CodeVersionCB_currentIndexChanged(int index);
    void on_CodeLevelCB_currentIndexChanged(int index);
    void on_ColorReverseCB_stateChanged(int arg1);
    void on_WhitSpaceLE_textEdited(const QString &arg1);
    void on_LeftRightLE_valueCommitted(double mm);
    void on_TopBottomLE_valueCommitted(double mm);
    void on_ShowTextCB_stateChanged(int arg1);
    void on_FontHeightLE_valueCommitted(double mm);
    void on_FontWidthFactorLE_textEdited(const QString &arg1);
    void on_ColSpaceLE_valueCommitted(double mm);
    void on_XOffsetLE_valueCommitted(double mm);
    void on_YOffsetLE_valueCommitted(double mm);
    void on_CodeTextEdit_textChanged();
    void on_EnableTextCheckBox2_stateChanged(int arg1);
    void on_FontTypeCB_currentIndexChanged(int index);

    // Image and colour-image pages.
    void on_checkBox_stateChanged(int arg1);
    void on_checkBox_bKeepTransparency_stateChanged(int arg1);
    void on_ImgModeComboBox_currentIndexChanged(int index);
    void on_DPILineEdit_valueCommitted(double dpi);
    // The DPI field's range for the picture as it is now.
    void updateDpiRule(QGraphicsItem *item);
    // updateDpiRule for the selected picture, if one is.
    void refreshDpiRule();
    void on_AngleComboBox_currentIndexChanged(int index);
    void on_FillModeComboBox_currentIndexChanged(int index);
    void on_EnableLayeringCheckBox_stateChanged(int arg1);
    void on_layeringCountLineEdit_textEdited(const QString &arg1);
    void on_comboBox_layeringCount_currentTextChanged(const QString &arg1);
    void on_lineEdit_StepNumber_valueCommitted(double depth);
    void on_lineEdit_StepAngle_valueCommitted(double angle);
    void on_lineEdit_LaMination_Times_valueCommitted(double times);
    void on_pushButton_clicked();
    void on_configurationBtn_clicked();

private:
    // Frame.
    void onItemSelected();
    void showRoundRectText();
    void fillFontSizeList();
    void applyCollapseState();
    // The first selected object and its shape id; null when nothing is
    // selected.
    QGraphicsItem *firstSelected(int *shapeId = nullptr, bool *varText = nullptr) const;
    // The item remembered at the last selection update while it is still
    // selected; null otherwise, so a deleted object is never touched.
    QGraphicsItem *currentItem(int *shapeId = nullptr) const;
    QWidget *dragHandle() const;

    // Text page.
    // The text box's content into the text it was typed for.
    void applyTypedText();
    void showItemText();
    void showTextContent();
    void onControllerLine(const QString &line);
    QGraphicsItem *firstSelectedText() const;
    QGraphicsItem *currentText() const;
    // Edits the record of the current text and stores it.
    void editCurrentText(const std::function<void(s_textParam &)> &edit);
    // A switch's caption: enabled or disabled.
    void showSwitchState(QCheckBox *box, bool checked);
    // The content edit and part list of a variable-text switch; with write,
    // also the object's flag when it differs.
    void applyVarTextSwitch(QTextEdit *edit, VariableTextWidget *list, int state, bool write);

    // Code page.
    // The code box's content into the code it was typed for.
    void applyTypedCode();
    void showCodeTextEnable();
    void showCodeText();
    void initCodeVersionLists();
    void setupCodeLevelLists();
    void fillVersionAndLevel(int type);
    void setQuietZoneRowsVisible(bool visible);
    // A quiet-zone value for the current code, into the field of its record.
    void editQuietZone(double value, double qrCodeParam::*qrField, double s_barCodeParam::*barcodeField);
    // The first selected 2D code or barcode and its shape id.
    QGraphicsItem *firstSelectedCode(int *shapeId) const;
    // Hands the record of a code back to the facade and reports what the
    // encoder refused.
    void storeCode(QGraphicsItem *item, int shapeId);
    void showCodeError(QGraphicsItem *item);
    // Edits the text record of the first selected code and stores it.
    void editCodeText(const std::function<void(s_codeTextParam &)> &edit);

    // Image page.
    void setupImagePage();
    void showImgText();
    void applyImageParams();
    void applyImageFillParam();
    QGraphicsItem *firstSelectedImage() const;
    // Reads the record of the first selected image, edits and stores it;
    // false when no image is selected.
    bool editImage(const std::function<void(s_imageParam &)> &edit);
    void refillFillModes();
    // Selects the stored fill mode; one the list cannot show is replaced by
    // the first one, and that is stored.
    void showFillMode(int stored);
    // The layer count with the step rows, or the step rows alone.
    void setLayeringRowsVisible(bool visible);
    void setLayeringStepRowsVisible(bool visible);
    // The selected picture's layers as they would descend with the values
    // given (each unset one as the picture holds it) refused past the lift's
    // travel; empty when they fit or the picture is not engraved in layers.
    QString layerDescentRefusal(std::optional<int> layers, std::optional<double> stepMm,
                                std::optional<int> passes) const;

    // Font lists.
    void initTextFontCombos();
    void initCodeFontCombos();
    void addFontToComboBox();
    void onFontComboBoxChanged(const QString &name);
    void onShx1ComboBoxChanged(const QString &name);
    void onShx2ComboBoxChanged(const QString &name);
    void onCodeTtfChanged(const QString &name);
    void onCodeShx1Changed(const QString &name);
    void onCodeShx2Changed(const QString &name);
    void showTextFonts(int type, const QString &fontpath, const QString &fontzhpath, QGraphicsItem *item);
    void showCodeFonts(int shapeId, int type, const QString &fontpath, const QString &fontzhpath);
    void showCodeFontKind(int type);

    ObjPrivatePropertyBarForm ui;
    // The window owns the facade and drops it before its child widgets.
    QPointer<Quarvel> m_facade;
    ComNetwork *m_comNetwork = nullptr;
    VariableTextWidget *m_textVarWidget = nullptr;
    VariableTextWidget *m_codeVarWidget = nullptr;
    QGraphicsItem *m_currentItem = nullptr;
    // Keys typed into the text and code boxes reach the object at a pause,
    // for the object selected when the first key of the burst came.
    TypingPause *m_textTyping = nullptr;
    TypingPause *m_codeTyping = nullptr;
    QPointer<QObject> m_typedText;
    QPointer<QObject> m_typedCode;
    QStringList m_qrVersionList;
    QStringList m_dataMatrixSizeList;
    QStringList m_qrLevelList;
    QStringList m_dataMatrixModeList;
    QString m_collapsedButtonStyle;
    QString m_expandedButtonStyle;
    double m_barScale = 1.0;
    int m_expandedWidth = 0;
    bool m_designRecorded = false;
    bool m_inSelectionUpdate = false;
    // A dragged slider writes the image once, on release.
    bool m_alphaHeld = false;
    bool m_deltaHeld = false;
};
