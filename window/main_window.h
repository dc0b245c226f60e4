// The one window: material strip, object and aperture panels, results and buttons.
#pragma once

#include "calc_state.h"
#include "shapes.h"

#include <QWidget>

#include <array>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QLocale;

namespace pondrix {

class TCSpinEdit;
class THelpFile;

// One type panel: the type box, its drawing, the three dimension rows and the quantity.
struct TTypePanel {
    ShapeSide side;
    QComboBox* typeBox;
    QLabel* picture;
    std::array<QLineEdit*, 3> entries;     // a, b, c
    std::array<QWidget*, 3> bRow;          // "b =", entry, "mm"
    std::array<QWidget*, 3> cRow;          // "c =", entry, "mm"
    TCSpinEdit* quantity;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(THelpFile& help, QWidget* parent = nullptr);

    // Takes the decimal separator of displayed numbers from a locale; the window does this
    // with the system locale when it starts and whenever the locale changes.
    void ReadDecimalSeparator(const QLocale& locale);
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

    const CalcState& State() const { return state_; }

public slots:
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void BitBtn5Click();
    void BitBtn7Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn4Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void FillLists();
    void SetTabOrder();
    void ConnectHandlers();
    template <typename T>
    T* Control(std::string_view name) const;

    void ChooseType(const TTypePanel& panel);
    void ShowTotals();
    static void ShowRows(const TTypePanel& panel, bool b, bool c);
    static void ResetPanel(const TTypePanel& panel);

    THelpFile& help_;
    CalcState state_;
    std::string decimalSeparator_ = ".";

    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit10 = nullptr;
    TTypePanel objectPanel_{};
    TTypePanel aperturePanel_{};
};

}  // namespace pondrix
