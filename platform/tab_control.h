#pragma once
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace tolmar {

// A tab control whose tabs sit in rows along its top edge. Each tab has a page that
// covers the whole control, so positions on a page count from the control's top-left
// corner, as those of the tab strip do. The click handler runs synchronously whenever
// the current tab changes, by the user or by code, and never when the tab set is the
// one shown already.
class TabControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int TabHeight = 20;

    explicit TabControl(int tabs = 16, QWidget* parent = nullptr, int tabsPerRow = 8);

    int tabs() const { return static_cast<int>(pages_.size()); }
    int tab() const { return current_; }
    // Selects a tab; a tab outside 0..tabs()-1 raises Fault.
    void setTab(int t);

    QString tabCaption(int t) const;
    void setTabCaption(int t, const QString& caption);
    QWidget* page(int t) const;
    QAbstractButton* tabButton(int t) const;
    // Height of the tab strip; the pages' own area starts below it.
    int stripHeight() const;

    // Handler of a tab change; its argument is the tab shown before.
    void setClickHandler(std::function<void(int previousTab)> handler) { handler_ = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The tab buttons are the topmost children, in their order.
    bool buttonsOnTop() const;
    void check(int t) const;
    void layoutStrip();

    int perRow_;
    int current_ = 0;
    std::vector<QWidget*> pages_;
    std::vector<QAbstractButton*> buttons_;
    QButtonGroup* group_;
    std::function<void(int)> handler_;
};

} // namespace tolmar
