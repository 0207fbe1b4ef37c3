// The histogram of an estimation: the bars the core lays out for the area's size, painted, with
// the number of tricks under each bar.
#pragma once

#include "dealanalysis/Histogramme.h"

#include <QWidget>

namespace plio {

class ZoneHistogramme final : public QWidget {
public:
    explicit ZoneHistogramme(QWidget* parent);

    // Nothing is drawn until an estimation is shown.
    void Montre(const std::vector<tDonneAlea>& echantillon, int niveau);
    void Efface();
    // The bars as last laid out for the area's size.
    const Histogramme& Barres() const { return histogramme; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Dispose();

    std::vector<tDonneAlea> echantillon;
    int niveau = 0;
    Histogramme histogramme;
};

} // namespace plio
