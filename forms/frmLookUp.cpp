/*
 * Shows a modal list of a table's rows, narrowed by field, criterion and value, and hands back the
 * first column of the row chosen. Scegli sets the table and the extra key, then the first
 * showEvent starts Form_Load, which sets up the columns, restores the remembered choices and runs
 * the first search. From then on a change of field or criterion, or a key released in the value
 * field, leads to Cerca, which builds the SQL and queries only if its text has changed. A choice
 * is stored before the dialog closes, and done() saves position and settings with or without one.
 */
#include "forms/frmLookUp.h"

#include <QStyleOption>

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ModSicurCant_interno.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modMessaggi.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/settings/settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStyle>
#include <QTableView>

namespace {

// A column of numbers or dates: its format says how its values read.
bool ColonnaFormattata(const ModTAVRO::ColonnaLookUp& c) { return c.TipoFormato == 1 && !c.Formato.isEmpty(); }

// Twips of the window's design as pixels.
using modFunzioni::Px;

QRect Rett(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

} // namespace

frmLookUp::frmLookUp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLookUp"));
    setModal(true);

    fraRicerca = new QGroupBox(QStringLiteral("Parametri di ricerca"), this);
    fraRicerca->setObjectName(QStringLiteral("fraRicerca"));
    lblCampo = new QLabel(QStringLiteral("Campo"), fraRicerca);
    lblCampo->setObjectName(QStringLiteral("lblCampo"));
    cboCampi = new QComboBox(fraRicerca);
    cboCampi->setObjectName(QStringLiteral("cboCampi"));
    lblCriterio = new QLabel(QStringLiteral("Criterio"), fraRicerca);
    lblCriterio->setObjectName(QStringLiteral("lblCriterio"));
    cboCriteri = new QComboBox(fraRicerca);
    cboCriteri->setObjectName(QStringLiteral("cboCriteri"));
    lblValore = new QLabel(QStringLiteral("Valore"), fraRicerca);
    lblValore->setObjectName(QStringLiteral("lblValore"));
    txtValore = new usrText(fraRicerca);
    txtValore->setObjectName(QStringLiteral("txtValore"));
    lblRecord = new QLabel(fraRicerca);
    lblRecord->setObjectName(QStringLiteral("lblRecord"));

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    modello_ = new ModelloRecordset(Grid);
    Grid->setModel(modello_);
    Formati(Grid);
    // Disabled means there are no rows to work on: Cerca switches this with the row count, and
    // Grid_HeadClick and ScegliRiga test it.
    Grid->setEnabled(false);

    // currentIndexChanged also fires when code changes the index, which is why the lists are
    // filled under a QSignalBlocker.
    connect(cboCampi, &QComboBox::currentIndexChanged, this, [this] { cboCampi_Click(); });
    connect(cboCriteri, &QComboBox::currentIndexChanged, this, [this] { cboCriteri_Click(); });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) { Grid_HeadClick(k); });
    connect(Grid, &QTableView::doubleClicked, this, [this] { ScegliRiga(); });
    Grid->installEventFilter(this);
    txtValore->txtEDIT()->installEventFilter(this);
}

frmLookUp::~frmLookUp() = default;

std::optional<QString> frmLookUp::Scegli(const QString& tabella, const QString& multiKey)
{
    frmLookUp f;
    // Table and key must be set before exec(), which shows the dialog and so starts Form_Load. An
    // empty optional means closed without a choice, which differs from a chosen row whose key is
    // empty.
    f.strTabella = tabella;
    f.strMultiKey = multiKey;
    f.exec();
    if (f.SwRecSelezionato) return f.CampoChiave;
    return std::nullopt;
}

// The tables named here get the wide layout with the search fields on one row. The comparison is
// case sensitive, so "comuni" would get the narrow one.
bool frmLookUp::Larga(const QString& tabella)
{
    static const QStringList larghe = {
        QStringLiteral("Aziende"), QStringLiteral("Strumenti"), QStringLiteral("SorgentiVibrazioni"),
        QStringLiteral("Dispositivi_Attenuazione_Rumore"), QStringLiteral("MisurePrevenzioneProtezioneGen"),
        QStringLiteral("Cantieri"), QStringLiteral("Lavoratori_Tavro"), QStringLiteral("Fattori_Interferenze"),
        QStringLiteral("Comuni")};
    return larghe.contains(tabella);
}

// The settings path ends with the table name, so each list remembers its own field and criterion.
QString frmLookUp::Applicazione() const { return RadiceImpostazioni + QStringLiteral("\\") + strTabella; }

void frmLookUp::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading waits for the first show because the table is not yet known in the constructor.
    // Later show events find avviato_ set.
    if (!avviato_) Form_Load();
}

void frmLookUp::Form_Load()
{
    avviato_ = true;
    // The fields first: the search list is laid out as wide as its names.
    ImpostaColonne();
    RiempiElencoCampi();
    ImpostaFinestra();
    QString chiave = strTabella;
    modFunzioni::LeggiPosizioneForm(this, chiave);
    if (cboCampi->count() > 0) {
        {
            // Filling the list has already made entry 0 current, so setting it again would emit no
            // signal. The signal is blocked and the handler called directly, which runs it exactly
            // once.
            const QSignalBlocker blocco(cboCampi);
            cboCampi->setCurrentIndex(0);
        }
        cboCampi_Click();
    }
    setWindowTitle(def_.Titolo);
    LeggiImpostazioni();
    // Up to here cboCriteri_Click skips the search, so restoring field and criterion costs no
    // query of its own and the first one is the call below.
    caricato_ = true;
    Cerca();
    // Typing at once narrows the list.
    txtValore->SetFocus();
}

void frmLookUp::ImpostaFinestra()
{
    // Each caption gets the room its text needs, its field follows it.
    const auto accanto = [](QLabel* etichetta, QWidget* campo, int x, int y, int larghezza) {
        // Sets a caption and its field side by side at x, the caption centred on the field's
        // height, and returns where the next pair starts. right() is the last pixel inside the
        // field, hence the + 1: a field at 100, 50 wide, has right() 149 and ends at 150.
        etichetta->adjustSize();
        const int h = Px(315);
        etichetta->move(x, y + (h - etichetta->height()) / 2);
        campo->setGeometry(x + etichetta->width() + Px(90), y, larghezza, h);
        return campo->geometry().right() + 1 + Px(150);
    };
    // The criteria are filled when a field is chosen: room for the longest
    // of any field ("Termina Con"), with the list's frame and arrow.
    QStyleOptionComboBox opzioni;
    opzioni.initFrom(cboCriteri);
    const QSize testo(cboCriteri->fontMetrics().horizontalAdvance(QStringLiteral("Termina Con")) + 2,
                      cboCriteri->fontMetrics().height());
    const int criteri = cboCriteri->style()->sizeFromContents(QStyle::CT_ComboBox, &opzioni, testo, cboCriteri).width();
    if (Larga(strTabella)) {
        resize(Px(11500), Px(6800));
        Grid->setGeometry(Rett(60, 990, 11310, 5355));
        fraRicerca->setGeometry(Rett(60, 45, 11310, 915));
        int x = accanto(lblCampo, cboCampi, Px(120), Px(360), qMax(Px(1815), cboCampi->sizeHint().width()));
        // Room for the longest criterion ("Termina Con").
        x = accanto(lblCriterio, cboCriteri, x, Px(360), qMax(Px(1650), criteri));
        lblRecord->setGeometry(Rett(10350, 390, 900, 255));
        lblValore->adjustSize();
        // Works out where the value field will start, since accanto needs the width beforehand.
        // The field fills the space up to 120 twips before the record count, but is at least 1500
        // twips wide.
        const int valore = x + lblValore->width() + Px(90);
        accanto(lblValore, txtValore, x, Px(360), qMax(Px(1500), lblRecord->x() - Px(120) - valore));
    } else {
        resize(Px(5400), Px(6800));
        Grid->setGeometry(Rett(60, 1140, 5145, 5175));
        fraRicerca->setGeometry(Rett(60, 45, 5145, 1065));
        // The narrow layout uses two rows. The criterion stretches to 120 twips from the frame's
        // right edge; the value goes below and normally ends at 3945 twips, short of the count at
        // 4140.
        const int x = accanto(lblCampo, cboCampi, Px(120), Px(240), Px(1815));
        lblCriterio->adjustSize();
        const int criterio = x + lblCriterio->width() + Px(90);
        accanto(lblCriterio, cboCriteri, x, Px(240),
                qMax(qMax(Px(900), criteri), fraRicerca->width() - Px(120) - criterio));
        lblRecord->setGeometry(Rett(4140, 660, 900, 255));
        lblValore->adjustSize();
        const int valore = Px(120) + lblValore->width() + Px(90);
        accanto(lblValore, txtValore, Px(120), Px(630), qMax(Px(1200), Px(3945) - valore));
    }
    lblRecord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The geometry above is that of the design; this fits it to the size the window has now.
    SeguiFinestra();
}

void frmLookUp::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    SeguiFinestra();
}

void frmLookUp::SeguiFinestra()
{
    // The search frame and the list follow the window's size.
    const int margine = Px(60);
    const int larghezza = qMax(Px(1500), width() - 2 * margine);
    if (fraRicerca->width() != larghezza) {
        // The change since the last pass, negative when the window shrinks. If the frame goes from
        // 700 to 760 pixels, the count moves 60 to the right and, in the wide layout, the value
        // field grows by 60.
        const int scarto = larghezza - fraRicerca->width();
        fraRicerca->resize(larghezza, fraRicerca->height());
        lblRecord->move(lblRecord->x() + scarto, lblRecord->y());
        if (Larga(strTabella)) txtValore->resize(qMax(Px(1500), txtValore->width() + scarto), txtValore->height());
    }
    // The grid keeps its top edge and takes the height left below it, at least 600 twips.
    Grid->setGeometry(margine, Grid->y(), larghezza, qMax(Px(600), height() - Grid->y() - margine));
}

void frmLookUp::ImpostaColonne()
{
    // Fields, titles and formats are filled in the order of def_.Colonne, so grid column k is
    // def_.Colonne.at(k). Hiding, sorting and searching rely on that match.
    def_ = ModTAVRO::DefinisciElencoLookup(strTabella, strMultiKey);
    QStringList campi, titoli;
    QVector<FormatoColonna> formati;
    for (const ModTAVRO::ColonnaLookUp& c : def_.Colonne) {
        campi << c.Campo;
        titoli << c.Intestazione;
        formati << FormatoColonna{c.TipoFormato, c.TipoFormato != 0 ? c.Formato : QString(), c.Allineamento};
    }
    Formati(Grid)->ImpostaFormati(formati);
    modello_->ImpostaColonne(campi, titoli);
    NascondiColonne();
}

// Runs again after each new recordset, so that hidden columns stay hidden whatever the header does
// with its sections.
void frmLookUp::NascondiColonne()
{
    for (int i = 0; i < def_.Colonne.size(); ++i) Grid->setColumnHidden(i, !def_.Colonne.at(i).Visibile);
}

void frmLookUp::RiempiElencoCampi()
{
    // Each entry carries its column's index in def_ as data, because hidden columns are left out:
    // with only column 0 hidden, the first entry carries 1.
    const QSignalBlocker blocco(cboCampi);
    cboCampi->clear();
    for (int i = 0; i < def_.Colonne.size(); ++i)
        if (def_.Colonne.at(i).Visibile) cboCampi->addItem(def_.Colonne.at(i).Intestazione, i);
}

void frmLookUp::cboCampi_Click()
{
    // With no current entry currentData() converts to 0, which looks like a real column, so the
    // list's own index is tested as well.
    const int c = cboCampi->currentData().toInt();
    if (cboCampi->currentIndex() < 0 || c < 0 || c >= def_.Colonne.size()) return;
    const ModTAVRO::ColonnaLookUp& col = def_.Colonne.at(c);
    {
        const QSignalBlocker blocco(cboCriteri);
        modMessaggi::RiempiOperatoriFiltro(cboCriteri, txtValore, col.TipoFormato, col.Formato);
    }
    // Selecting the first operator counts as choosing it.
    cboCriteri_Click();
}

void frmLookUp::cboCriteri_Click()
{
    if (caricato_) Cerca();
}

void frmLookUp::LeggiImpostazioni()
{
    namespace st = platform::settings;
    bool ok = false;
    const int campo = st::GetSetting(Applicazione(), QStringLiteral("Indici"), QStringLiteral("Campo"),
                                     QStringLiteral("0"))
                          .toInt(&ok);
    // A remembered position that this list does not have is ignored.
    if (ok && campo >= 0 && campo < cboCampi->count()) cboCampi->setCurrentIndex(campo);
    // The criterion is restored after the field, because a change of field refills the list of
    // criteria and would discard the choice.
    const int criterio = st::GetSetting(Applicazione(), QStringLiteral("Indici"), QStringLiteral("Criterio"),
                                        QStringLiteral("0"))
                             .toInt(&ok);
    if (ok && criterio >= 0 && criterio < cboCriteri->count()) cboCriteri->setCurrentIndex(criterio);
}

void frmLookUp::SalvaImpostazioni()
{
    namespace st = platform::settings;
    // A list without a current entry has index -1, which is stored as 0.
    st::SaveSetting(Applicazione(), QStringLiteral("Indici"), QStringLiteral("Campo"),
                    QString::number(qMax(0, cboCampi->currentIndex())));
    st::SaveSetting(Applicazione(), QStringLiteral("Indici"), QStringLiteral("Criterio"),
                    QString::number(qMax(0, cboCriteri->currentIndex())));
}

void frmLookUp::Cerca()
{
    QString condizione;
    // Without a chosen field c is -1, no condition is built and the whole list is read.
    const int c = cboCampi->currentIndex() >= 0 ? cboCampi->currentData().toInt() : -1;
    if (c >= 0 && c < def_.Colonne.size()) {
        const ModTAVRO::ColonnaLookUp& col = def_.Colonne.at(c);
        condizione = ModSicurCant::CondizioneRicerca(col.Campo, col.TipoFormato, col.Formato,
                                                     cboCriteri->currentText(), txtValore->text());
    }
    QString base;
    if (!def_.Statement.isEmpty()) {
        base = def_.Statement;
        const QString k0 = ModTAVRO::ChiaveExtra(strMultiKey, 0);
        // Puts the first extra key, passed through ApiciSQL, in place of each *V* in the
        // statement.
        if (!strMultiKey.isEmpty() && !k0.isEmpty()) base.replace(QStringLiteral("*V*"), modFunzioni::ApiciSQL(k0));
    } else {
        base = QStringLiteral("SELECT * FROM ") + strTabella + def_.Filtro;
    }
    QString sql = base;
    if (!condizione.isEmpty()) {
        const QString giunto = base.toUpper().contains(QLatin1String("WHERE")) ? QStringLiteral(" And ")
                                                                               : QStringLiteral(" WHERE ");
        // SQL wants the condition before the ordering: "SELECT * FROM T Order by D" with the
        // condition A = 1 becomes "SELECT * FROM T WHERE A = 1 Order by D". A base that already
        // has a WHERE gets And instead.
        const qsizetype ordine = base.lastIndexOf(QLatin1String(" Order by "), -1, Qt::CaseInsensitive);
        if (ordine >= 0)
            sql = base.left(ordine) + giunto + condizione + base.mid(ordine);
        else
            sql = base + giunto + condizione;
    }
    // Arrow keys or Shift release a key without changing the SQL, and the same text is not run
    // twice in a row. ultima_ is set at the end after a refused statement too, so its warning does
    // not return until the text changes.
    if (sql == ultima_) return;

    lblRecord->clear();
    platform::db::Recordset rs;
    try {
        rs = ModSicurCant::interno::Connessione().Execute(sql);
    } catch (const platform::Errore& e) {
        // A refused statement: the warning, an empty list, the window stays usable.
        ModClassi::AvvisoErrore(e);
        // The unopened recordset passes through the steps below: it counts as 0 rows, disables the
        // grid and leaves the count blank.
        rs = platform::db::Recordset();
    }
    // A sort chosen on a header stays through new searches.
    if (!direzione_.isEmpty() && rs.IsOpen() && colonnaOrdinata_ >= 0 && colonnaOrdinata_ < def_.Colonne.size()) {
        try {
            rs.SetSort(def_.Colonne.at(colonnaOrdinata_).Campo + u' ' + direzione_);
        } catch (const platform::Errore&) {
            // The rows stay in the order of the query, and the empty direction keeps later
            // searches from trying this sort again.
            direzione_.clear();
            Grid->horizontalHeader()->setSortIndicatorShown(false);
        }
    }
    modello_->ImpostaRecordset(rs);
    NascondiColonne();
    const long righe = rs.IsOpen() ? rs.RecordCount() : 0;
    Grid->setEnabled(righe > 0);
    if (righe > 0) {
        lblRecord->setText(modTextEditBox::FormattaNumero(double(righe), QStringLiteral("#,###")));
        // Makes the first row current, so that Enter in the grid can take it at once.
        Grid->setCurrentIndex(modello_->index(0, 0));
    } else if (rs.IsOpen()) {
        // A search that found nothing says so; an empty count reads as no search.
        lblRecord->setText(QStringLiteral("0"));
    }
    // Widths are fitted once, after the first search, so columns do not shift while the user types
    // and widths set by hand remain.
    if (!adattate_) {
        AdattaColonne(Grid, [this](int c) { return c < def_.Colonne.size() && ColonnaFormattata(def_.Colonne.at(c)); });
        adattate_ = true;
    }
    ultima_ = sql;
}

void frmLookUp::Grid_HeadClick(int k)
{
    if (!Grid->isEnabled() || k < 0 || k >= def_.Colonne.size()) return;
    // Repeated clicks on one header give ASC, DESC, ASC. Another column starts with ASC, as does
    // the same one after Cerca has cleared the direction.
    if (k == colonnaOrdinata_)
        direzione_ = direzione_ == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
    else
        direzione_ = QStringLiteral("ASC");
    colonnaOrdinata_ = k;
    // Sorts the recordset already in the model without going through Cerca, so the search and
    // ultima_ stay as they are.
    platform::db::Recordset rs = modello_->Recordset();
    try {
        rs.SetSort(def_.Colonne.at(k).Campo + u' ' + direzione_);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return;
    }
    modello_->ImpostaRecordset(rs);
    NascondiColonne();
    Grid->horizontalHeader()->setSortIndicator(k, direzione_ == QLatin1String("ASC") ? Qt::AscendingOrder
                                                                                     : Qt::DescendingOrder);
    Grid->horizontalHeader()->setSortIndicatorShown(true);
    if (modello_->rowCount() > 0) Grid->setCurrentIndex(modello_->index(0, 0));
}

void frmLookUp::ScegliRiga()
{
    if (!Grid->isEnabled() || modello_->rowCount() == 0) return;
    const int riga = Grid->currentIndex().isValid() ? Grid->currentIndex().row() : 0;
    // The key is the text of column 0, shown or hidden, so a list's definition must put its key
    // field first.
    CampoChiave = TestoCella(Grid, riga, 0);
    // Set before accept(), which ends exec() and lets Scegli read the result.
    SwRecSelezionato = true;
    accept();
}

bool frmLookUp::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == Grid && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ScegliRiga();
            // Stops Enter here, so that the dialog does not act on the same key as well.
            return true;
        }
    } else if (oggetto == txtValore->txtEDIT() && evento->type() == QEvent::KeyRelease) {
        // On release the edit already holds the new text; on the press the search would lag one
        // character behind. The event is still passed on.
        if (caricato_) Cerca();
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmLookUp::done(int esito)
{
    // Accepting, rejecting and closing the dialog all come through done(), so position and
    // settings are saved here, once, and before the base class hides the window.
    if (!chiuso_) {
        chiuso_ = true;
        QString chiave = strTabella;
        modFunzioni::SalvaPosizioneForm(this, chiave);
        SalvaImpostazioni();
    }
    QDialog::done(esito);
}
