#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

class ConfigSettings;
class NumberField;
class NumberRule;

namespace Ui {
class PowerMapping;
}

// The red and blue power tables: eleven points 0, 10, ..., 100 % mapped to
// the ratio actually used. Kept in step in the controller ("$PM00".."$PM10"
// red, "$PM20".."$PM30" blue), in "power_map.ini" and in the core library.
class PowerMapping : public QDialog
{
    Q_OBJECT
public:
    enum LightType { RedLight = 0, BlueLight = 1 };
    using Table = QMap<int, double>;

    explicit PowerMapping(QWidget *parent = nullptr);
    ~PowerMapping() override;

    // Source 1 is the red table; every other source the blue one.
    int getOriginalPower(int source, double power) const;
    static int convert(const Table &table, double power);

    void readMapParams();
    void writeMapParams();

    Table redMap() const { return m_redMap; }
    Table blueMap() const { return m_blueMap; }
    static QString code(LightType type, int index);
    // What the ratio field of one power point takes: 0 … 100 %, two decimals.
    static NumberRule ratioRule(int point);
    static QString filePath();

public slots:
    void showDialog(int type);
    void reloadFromDevice();
    void on_OKBtn_clicked();
    void on_CancleBrn_clicked();

private:
    void loadMapFromFile(LightType type, Table &table);
    void saveMapToFile(LightType type, const Table &table);
    void pushMapsToFacade();
    void fillEdits();
    void collectEdits();
    bool validateEdits();
    static QString group(LightType type);

    Ui::PowerMapping *ui;
    Table m_redMap;
    Table m_blueMap;
    Table m_editMap;
    int m_lightType = RedLight;
    QList<int> m_powerPoints;
    QList<NumberField *> m_edits;
    QString m_filePath;
    ConfigSettings *m_settings = nullptr;
};
