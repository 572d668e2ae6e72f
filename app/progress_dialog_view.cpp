// The progress window's Qt view.
#include "app/progress_dialog_view.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <utility>

#include "app/element_widgets.h"
#include "app/qt_text.h"

namespace pelko {

namespace {

// Pixel sizes of the map grid: a header column on the left, one column per finger and one header
// row above the kMapRows rows. Both sizeHint and paintEvent build their geometry from these, so
// they must change together.
constexpr int kRowHeaderWidth = 64;
constexpr int kColumnWidth = 76;
constexpr int kRowHeight = 30;

// The label is set to plain text so that model text is shown as written and never read as rich
// text.
QLabel* Heading(QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The point's text is parsed as an ISO 8601 date-time, such as the yyyy-MM-ddTHH:mm:ss form. Text
// that does not parse gives an invalid QDateTime.
QDateTime WhenOf(const ChartPoint& point) {
  return QDateTime::fromString(QString::fromStdString(point.dateTime), Qt::ISODate);
}

}  // namespace

// A fixed size policy keeps the grid at its sizeHint, so the layout never stretches or squeezes
// the cells.
FingerRowMapWidget::FingerRowMapWidget(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The whole model is copied into model_, so painting does not depend on the caller's object
// staying alive. update() only schedules the repaint.
void FingerRowMapWidget::SetModel(const ProgressDialogModel& model) {
  model_ = model;
  update();
}

QSize FingerRowMapWidget::sizeHint() const {
  // Width is 64 + 76 × kMapFingers + 1 and height is 30 × (kMapRows + 1) + 1, counting the header
  // row. The extra pixel leaves room for the frame lines, which are drawn one pixel past the right
  // and bottom edges of each box.
  return {kRowHeaderWidth + kColumnWidth * kMapFingers + 1, kRowHeight * (kMapRows + 1) + 1};
}

void FingerRowMapWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setPen(palette().windowText().color());
  // Finger names fill the header row, one centred name per column, starting after the row-header
  // column.
  for (int f = 0; f < kMapFingers; ++f) {
    const QRect header(kRowHeaderWidth + f * kColumnWidth, 0, kColumnWidth, kRowHeight);
    painter.drawText(header, Qt::AlignCenter, ToQString(model_.fingerNames[f]));
  }
  for (int r = 0; r < kMapRows; ++r) {
    // Row r is drawn one row down because the top row holds the finger names. For example, r = 0
    // starts at y = 30 and r = 1 at y = 60.
    const int top = (r + 1) * kRowHeight;
    painter.drawText(QRect(0, top, kRowHeaderWidth, kRowHeight), Qt::AlignCenter,
                     ToQString(model_.rowNames[r]));
    // The thumb bar is struck by either thumb: one cell across all fingers.
    const int cells = r == kMapRows - 1 ? 1 : kMapFingers;
    // For the last row only cells[r][0] is read and drawn.
    for (int f = 0; f < cells; ++f) {
      const MapCell& cell = model_.cells[r][f];
      // The single cell of the last row spans every finger column, 76 × kMapFingers pixels wide.
      const int width = cells == 1 ? kColumnWidth * kMapFingers : kColumnWidth;
      const QRect box(kRowHeaderWidth + f * kColumnWidth, top, width, kRowHeight);
      painter.fillRect(box, ToQColor(cell.back));
      // The frame is drawn on a rect one pixel wider and taller than the box, so neighbouring
      // boxes share their edge lines.
      DrawFrame(painter, box.adjusted(0, 0, 1, 1), QColor(Qt::gray));
      // The pen is set after each frame, so the cell text is black whatever pen the frame drawing
      // left behind.
      painter.setPen(Qt::black);
      painter.drawText(box, Qt::AlignCenter, ToQString(cell.text));
    }
  }
}

// With no parent and Qt::Window, the dialog is a top-level window of its own. CustomizeWindowHint
// limits its decorations to the title and the close button.
ProgressDialogView::ProgressDialogView(DeliverEvent deliver)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      deliver_(std::move(deliver)) {
  setObjectName(QStringLiteral("progressDialog"));
  auto* layout = new QVBoxLayout(this);

  auto* selectors = new QHBoxLayout;
  input_ = new QComboBox(this);
  input_->setObjectName(QStringLiteral("inputMethod"));
  mode_ = new QComboBox(this);
  mode_->setObjectName(QStringLiteral("mode"));
  selectors->addWidget(input_);
  selectors->addWidget(mode_, 1);
  layout->addLayout(selectors);
  // Both selectors lead to Select, which sends the current input and mode pair. Show sets filling_
  // so that refilling them does not send anything.
  connect(input_, &QComboBox::currentIndexChanged, this, [this] { Select(); });
  connect(mode_, &QComboBox::currentIndexChanged, this, [this] { Select(); });

  chartTitle_ = Heading(this);
  layout->addWidget(chartTitle_);
  // chartPlace_ stacks the chart over the empty-chart text, and ShowChart picks which one is
  // visible.
  chartPlace_ = new QStackedWidget(this);
  chart_ = new QChartView(this);
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumHeight(260);
  chartEmpty_ = new QLabel(this);
  chartEmpty_->setObjectName(QStringLiteral("chartEmpty"));
  chartEmpty_->setAlignment(Qt::AlignCenter);
  chartEmpty_->setWordWrap(true);
  chartPlace_->addWidget(chart_);
  chartPlace_->addWidget(chartEmpty_);
  layout->addWidget(chartPlace_, 1);

  mapTitle_ = Heading(this);
  layout->addWidget(mapTitle_);
  map_ = new FingerRowMapWidget(this);
  map_->setObjectName(QStringLiteral("fingerRowMap"));
  layout->addWidget(map_, 0, Qt::AlignHCenter);
  mapSentence_ = new QLabel(this);
  mapSentence_->setObjectName(QStringLiteral("mapSentence"));
  layout->addWidget(mapSentence_);

  missedTitle_ = Heading(this);
  layout->addWidget(missedTitle_);
  missed_ = new QLabel(this);
  missed_->setObjectName(QStringLiteral("missedKeys"));
  missed_->setTextFormat(Qt::PlainText);
  layout->addWidget(missed_);

  // The button is the default one, so Enter closes the dialog. A click goes through
  // QDialog::close, and so through closeEvent.
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(720, 760);
}

// Widgets are rebuilt only when model.revision differs from the last one shown. shownRevision_
// starts at -1, so the first call fills them unless the model's revision is -1. The raise request
// is handled on every call.
void ProgressDialogView::Show(ProgressDialogModel& model) {
  if (shownRevision_ != model.revision) {
    shownRevision_ = model.revision;
    setWindowTitle(ToQString(model.caption));
    // Filling the selectors must not read as the learner choosing.
    filling_ = true;
    input_->clear();
    for (const std::u16string& name : model.inputNames) {
      input_->addItem(ToQString(name));
    }
    // Index 1 means kana input and 0 means the other input. Select reads the same mapping back.
    input_->setCurrentIndex(model.kanaInput ? 1 : 0);
    mode_->clear();
    for (const std::u16string& name : model.modeNames) {
      mode_->addItem(ToQString(name));
    }
    mode_->setCurrentIndex(model.mode);
    filling_ = false;

    chartTitle_->setText(ToQString(model.chartTitle));
    ShowChart(model);
    mapTitle_->setText(ToQString(model.mapTitle));
    map_->SetModel(model);
    mapSentence_->setText(ToQString(model.mapSentence));
    missedTitle_->setText(ToQString(model.missedTitle));
    QStringList missed;
    for (const std::u16string& line : model.missedKeys) {
      missed << ToQString(line);
    }
    // With no missed keys the label shows a dash rather than going blank. Otherwise there is one
    // key line per text line.
    missed_->setText(missed.isEmpty() ? QStringLiteral("—") : missed.join(QLatin1Char('\n')));
  }
  // std::exchange reads the request and clears it, so each request shows and raises the window
  // once.
  if (std::exchange(model.raiseRequest, false)) {
    show();
    raise();
    activateWindow();
  }
}

// Each call builds a fresh QChart, or shows chartEmpty_ when there are no points.
void ProgressDialogView::ShowChart(const ProgressDialogModel& model) {
  if (model.points.empty()) {
    chartEmpty_->setText(ToQString(model.chartEmpty));
    chartPlace_->setCurrentWidget(chartEmpty_);
    return;
  }
  chartPlace_->setCurrentWidget(chart_);
  // The chart is made without a parent and handed to chart_. The series and axes are parented to
  // the chart and go with it.
  auto* chart = new QChart;
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* scores = new QLineSeries(chart);
  scores->setName(QStringLiteral("スコア"));
  auto* rates = new QLineSeries(chart);
  rates->setName(QStringLiteral("1秒あたりのタッチ数"));
  auto* best = new QLineSeries(chart);
  best->setName(QStringLiteral("最高スコア"));
  QPen bestPen(Qt::darkRed);
  bestPen.setStyle(Qt::DashLine);
  best->setPen(bestPen);

  // topRate starts at 1, so the rate axis reaches at least 1.2 even when every rate is 0.
  double topRate = 1;
  QDateTime first;
  QDateTime last;
  for (const ChartPoint& point : model.points) {
    const QDateTime when = WhenOf(point);
    const auto x = static_cast<qreal>(when.toMSecsSinceEpoch());
    scores->append(x, point.score);
    rates->append(x, point.touchesPerSecond);
    topRate = std::max(topRate, point.touchesPerSecond);
    // first and last start out invalid. The first point sets both, and later points widen them, so
    // points need not arrive in time order.
    first = first.isValid() ? std::min(first, when) : when;
    last = last.isValid() ? std::max(last, when) : when;
  }
  // A single run still gets a span of time to stand in.
  if (first == last) {
    first = first.addSecs(-3600);
    last = last.addSecs(3600);
  }
  // The best score is a flat line through two points, at the start and the end of the time range.
  best->append(static_cast<qreal>(first.toMSecsSinceEpoch()), model.bestScore);
  best->append(static_cast<qreal>(last.toMSecsSinceEpoch()), model.bestScore);
  // Few runs are easier to read as points than as a line.
  scores->setPointsVisible(model.points.size() < 30);
  rates->setPointsVisible(model.points.size() < 30);
  chart->addSeries(scores);
  chart->addSeries(best);
  chart->addSeries(rates);

  auto* time = new QDateTimeAxis(chart);
  // Dates alone would repeat along an axis of a day or two.
  time->setFormat(first.daysTo(last) < 3 ? QStringLiteral("M/d H:mm") : QStringLiteral("M/d"));
  time->setTitleText(QStringLiteral("日付"));
  time->setRange(first, last);
  auto* scoreAxis = new QValueAxis(chart);
  scoreAxis->setTitleText(QStringLiteral("スコア"));
  // The score axis reaches 5 above the best score and never less than 10. A best of 42 gives
  // 0..47, and a best of 3 gives 0..10.
  scoreAxis->setRange(0, std::max(10, model.bestScore + 5));
  scoreAxis->setLabelFormat(QStringLiteral("%d"));
  auto* rateAxis = new QValueAxis(chart);
  rateAxis->setTitleText(QStringLiteral("タッチ／秒"));
  // The top of the rate axis gets 20% headroom, so a top rate of 2.5 gives 0..3.0.
  rateAxis->setRange(0, topRate * 1.2);
  rateAxis->setLabelFormat(QStringLiteral("%.1f"));
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(scoreAxis, Qt::AlignLeft);
  chart->addAxis(rateAxis, Qt::AlignRight);
  // Scores and the best-score line share the left axis, while rates use the right one.
  for (QLineSeries* series : {scores, best}) {
    series->attachAxis(time);
    series->attachAxis(scoreAxis);
  }
  rates->attachAxis(time);
  rates->attachAxis(rateAxis);

  // QChartView releases the previous chart without deleting it, so it is deleted here after the
  // swap. The first swap deletes the view's initial chart.
  QChart* old = chart_->chart();
  chart_->setChart(chart);
  delete old;
}

// Nothing is sent while Show is filling the selectors. Mode is clamped to 0 because currentIndex
// is -1 on an empty combo box.
void ProgressDialogView::Select() {
  if (filling_) {
    return;
  }
  const bool kana = input_->currentIndex() == 1;
  const int mode = std::max(0, mode_->currentIndex());
  deliver_([kana, mode](CoreEvents& events) { events.ProgressSelect(kana, mode); });
}

// The event is always accepted, but ProgressDialogClosed goes out only on the first close event
// this view receives.
void ProgressDialogView::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closed_) {
    return;
  }
  closed_ = true;
  deliver_([](CoreEvents& events) { events.ProgressDialogClosed(); });
}

// Escape goes through close(), so closeEvent runs and the core is told, rather than leaving the
// key to QDialog's own handling.
void ProgressDialogView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace pelko
