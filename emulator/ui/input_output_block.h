#pragma once
#include "emulator/inspector_model.h"
#include "platform/picture_list.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <array>

namespace tolmar {

// The block inspector window: mirrors InspectorModel's view and forwards the user's
// actions to it. It holds no state of its own.
class Input_Output_Block : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Input_Output_Block";
    static constexpr int FormHeight = 652; // 9780 twips

    Input_Output_Block(BlockModel& model, const Catalogue& cat, RunState& run, const ScanState& scan,
                       const AlgState& alg, const PictureList* images, QWidget* mainWindow, Reporter& reporter);

    InspectorModel& inspector() { return model_; }

    // A click on block-map icon index 9..104: shows that block (the caller shows the window).
    IconAction blockImageClick(int index);
    // Input_Output_BLOCK_ind(n), called by the scan after block n.
    void Input_Output_BLOCK_ind(int n);

    std::array<QLabel*, INSPECTOR_ROWS> Input_name{};
    std::array<QLineEdit*, INSPECTOR_ROWS> Input_DATA{};
    std::array<QLabel*, INSPECTOR_ROWS> Output_Name{};
    std::array<QLineEdit*, INSPECTOR_ROWS> Output_DATA{};
    std::array<QLabel*, INSPECTOR_ROWS> SP_name{};
    std::array<QLineEdit*, INSPECTOR_ROWS> SP_data{};
    std::array<QLabel*, INSPECTOR_ROWS> Timer_Name{};
    std::array<QLineEdit*, INSPECTOR_ROWS> Timer_DATA{};
    std::array<QLabel*, INSPECTOR_ROWS> Name_FLAG{};
    std::array<QCheckBox*, INSPECTOR_ROWS> Flag_DATA{};
    QLabel* Image_Block = nullptr;
    QComboBox* Num_f_Block = nullptr;
    QPushButton* Ok_IO = nullptr;     // "Ок"
    QPushButton* Cancel_IO = nullptr; // "Відміна"
    QScrollBar* VScroll_nSP = nullptr;
    QGroupBox* dd_INP = nullptr;
    std::array<QCheckBox*, 8> d_INP{};
    std::array<QGroupBox*, 4> a_INP1{};
    std::array<QSlider*, 4> aINP{};
    std::array<QLabel*, 4> aINP_Tablo{};

protected:
    void formUnload() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const InspectorChanges& changes);
    void applyOne(const InspectorChange& c);
    void placeRows();
    void closeWindow();

    InspectorModel model_;
    const PictureList* images_;
    QPointer<QWidget> main_;
    bool applying_ = false; // changes made by the model, not by the user
};

} // namespace tolmar
