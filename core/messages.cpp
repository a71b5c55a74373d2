// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include "core/catalogue.h"

#include <array>

namespace dravelin {

namespace {

// Holds the wording of the program's messages in one constant table and hands out rows by id or
// the table as a whole. A message's id serves directly as its position, so a lookup is a single
// array access with no search. That rests on the rows standing in the order of the enumerators in
// MessageId, which a compile-time walk over the table checks before the program can be built. The
// data is constant and has static lifetime, so nothing has to be set up before the first lookup
// and no caller can alter what another reads.
constexpr std::string_view kWarningTitle = DRAVELIN_TEXT("ASZYBKA!");

// The element type and the row count are both deduced from the initialisers, so adding a row needs
// no size changed, but each entry has to be spelled as a Message. Since the table is constexpr,
// each text must be a constant expression too. A new row goes at the position its enumerator has
// in MessageId, not simply at the end. Where a text holds "%1", that marker must survive
// rewording, or the figure or reason has no place to go; in ClosestMatch's "%1%" the second
// percent sign is ordinary text that follows the figure. Rows without a fourth value get the empty
// advice.
constexpr std::array kMessages{
    Message{MessageId::NotANumber, kWarningTitle, DRAVELIN_TEXT("Wprowadź wartość liczbową!")},
    Message{MessageId::InvalidValues, kWarningTitle,
            DRAVELIN_TEXT("Podane wartości są nieprawidłowe!")},
    Message{MessageId::Shortfall, kWarningTitle,
            DRAVELIN_TEXT("Założeń początkowych nie udało się spełnić!")},
    Message{MessageId::OutOfRange, kWarningTitle,
            DRAVELIN_TEXT("Wyniki obliczeń wykraczają poza dopuszczalny zakres!")},
    Message{
        MessageId::Help, DRAVELIN_TEXT("Pomoc"),
        DRAVELIN_TEXT(
            "Program służy do obliczania katod wolframowych i opiera się na metodzie kolejnych "
            "przybliżeń z książki Lampy elektronowe Pelgrana (1954) s.66-67.W oknie programu "
            "należy wpisać założenia początkowe: prąd emisji, trwałość oraz napięcie żarzenia. "
            "Podczas kolejnych iteracji zostaje wybrana temperatura pracy (2700,2600, 2500 lub "
            "2400K) oraz średnica katody i prąd żarzenia tak, aby trwałość katody nie była "
            "krótsza od założonej. Następnie zostają wyznaczone pozostałe parametry: długość "
            "geometryczna oraz rzeczywista katody. Ponieważ emisja elektronów następuje z "
            "długości skutecznej katody, toteż prąd emisyjny może być mniejszy lub większy od "
            "zakładanego. Dlatego po obliczeniu katody jest obliczany jej rzeczywisty prąd "
            "emisyjny. Użytkownik musi ocenić samodzielnie ocenić, czy dopuszcza otrzymany prąd "
            "emisyjny. Jeśli odchyłka jest zbyt duża, należy powtarzać obliczenia zakładając "
            "inny prąd emisji, aż do uzyskania żądanej emisji rzeczywistej.")},
    Message{MessageId::Unsolvable, kWarningTitle,
            DRAVELIN_TEXT("Żądanej emisji rzeczywistej nie da się uzyskać przy tych założeniach!")},
    Message{
        MessageId::MalformedRow, kWarningTitle,
        DRAVELIN_TEXT("Wiersz musi zawierać trzy wartości oddzielone przecinkami, średnikami lub "
                      "tabulatorami: Ie,T,U albo Ie;T;U!")},
    Message{MessageId::RowTooLong, kWarningTitle,
            DRAVELIN_TEXT("Wiersz jest zbyt długi: najwyżej 65536 bajtów!")},
    Message{MessageId::NotText, kWarningTitle,
            DRAVELIN_TEXT("Plik nie jest tekstem: ten wiersz zawiera bajt zerowy!")},
    Message{
        MessageId::Utf16WithoutByteOrderMark, kWarningTitle,
        DRAVELIN_TEXT(
            "Plik jest w UTF-16 bez znacznika kolejności bajtów: zapisz go w UTF-8 albo w UTF-16 "
            "ze znacznikiem!")},
    Message{
        MessageId::Utf32NotRead, kWarningTitle,
        DRAVELIN_TEXT(
            "Plik jest w UTF-32, którego program nie obsługuje: zapisz go w UTF-8 albo w UTF-16!")},
    Message{MessageId::ThousandsSeparator, kWarningTitle,
            DRAVELIN_TEXT(
                "Kropka przed trzema cyframi to separator tysięcy: zapisz liczbę bez niego!")},
    Message{
        MessageId::NegativeEffectiveLength, kWarningTitle,
        DRAVELIN_TEXT(
            "Uwaga: skuteczna długość katody jest ujemna: końce chłodzone są dłuższe niż włókno, "
            "projekt nie nadaje się do użycia."),
        DRAVELIN_TEXT("Należy zwiększyć napięcie żarzenia.")},
    Message{MessageId::PageFailed, kWarningTitle,
            DRAVELIN_TEXT("Obliczenia przerwał błąd wewnętrzny strony. Wczytaj stronę ponownie!")},
    Message{MessageId::ClosestMatch, kWarningTitle,
            DRAVELIN_TEXT(
                "Żądanej emisji rzeczywistej nie da się uzyskać dokładnie. Najbliższy projekt daje "
                "prąd emisji obliczony różny od żądanego o %1%.")},
    Message{MessageId::SheetNotSaved, kWarningTitle,
            DRAVELIN_TEXT("Nie udało się zapisać karty katody: %1")},
    Message{MessageId::SheetNotPrinted, kWarningTitle,
            DRAVELIN_TEXT("Nie udało się wydrukować karty katody: %1")},
    Message{MessageId::LanguageNotKept, kWarningTitle,
            DRAVELIN_TEXT("Wybrany język obowiązuje do zamknięcia programu: nie udało się go "
                          "zapamiętać na następne uruchomienie: %1")},
    Message{MessageId::ServiceTooCold, kWarningTitle,
            DRAVELIN_TEXT("Katoda pracowałaby poniżej 2250 K, poza zakresem modelu 2250–2900 K!")},
    Message{MessageId::ServiceTooHot, kWarningTitle,
            DRAVELIN_TEXT("Katoda pracowałaby powyżej 2900 K, poza zakresem modelu 2250–2900 K!")},
    Message{
        MessageId::NoFilament, kWarningTitle,
        DRAVELIN_TEXT(
            "Katoda o tych wymiarach i tym zasilaniu nie istnieje: średnica, długość i zasilanie "
            "muszą być dodatnimi liczbami!")},
    Message{MessageId::WireTooThin, kWarningTitle,
            DRAVELIN_TEXT("Drut jest zbyt cienki: nawet w 2400 K jego trwałość obliczona (%1 h) "
                          "jest krótsza od zakładanej!")},
    Message{MessageId::ServiceCooledEndsTakeAll, kWarningTitle,
            DRAVELIN_TEXT("Przy tym prądzie katoda nie pracuje: napięcie żarzenia nie pokrywa "
                          "spadku napięcia na końcach chłodzonych, które zajmują całe włókno!")},
    Message{MessageId::ServiceRowUnusable, kWarningTitle,
            DRAVELIN_TEXT("Uwaga: w tym punkcie skuteczna długość katody jest ujemna: końce "
                          "chłodzone są dłuższe niż włókno, punkt nie nadaje się do pracy."),
            DRAVELIN_TEXT("Katoda musi pracować przy wyższym napięciu lub prądzie żarzenia.")},
    Message{MessageId::FinerThanDrawn, kWarningTitle,
            DRAVELIN_TEXT("Uwaga: średnica katody jest mniejsza niż 0,01 mm: tak cienkiego drutu "
                          "wolframowego się nie ciągnie."),
            DRAVELIN_TEXT("Należy obniżyć napięcie żarzenia: prąd żarzenia i średnica wzrosną.")},
    Message{MessageId::CooledEndsOverHalf, kWarningTitle,
            DRAVELIN_TEXT("Uwaga: końce chłodzone zajmują ponad połowę geometrycznej długości "
                          "katody: większa część mocy żarzenia nie daje emisji."),
            DRAVELIN_TEXT("Należy zwiększyć napięcie żarzenia.")},
    Message{MessageId::LongerThanMetre, kWarningTitle,
            DRAVELIN_TEXT("Uwaga: geometryczna długość katody przekracza 100 cm: tak długiego "
                          "włókna nie da się zmieścić w zwykłej bańce lampy."),
            DRAVELIN_TEXT("Należy obniżyć napięcie żarzenia: katoda się skróci.")},
    Message{MessageId::UnclosedQuote, kWarningTitle,
            DRAVELIN_TEXT("Cudzysłów otwarty w wierszu %1 nie został zamknięty!")},
    Message{MessageId::BalanceSupportTooCold, kWarningTitle,
            DRAVELIN_TEXT("Temperatura podpór musi być liczbą co najmniej 300 K!")},
    Message{MessageId::BalanceSupportNotBelowHottest, kWarningTitle,
            DRAVELIN_TEXT("Temperatura podpór musi być niższa od temperatury najgorętszego "
                          "punktu katody, a gdy jej nie podano, niższa od 1800 K (dla wolframu "
                          "torowanego od 2000 K)!")},
    Message{MessageId::BalanceSpansOutOfRange, kWarningTitle,
            DRAVELIN_TEXT("Liczba przęseł musi być liczbą całkowitą od 1 do 1000!")},
    Message{MessageId::BalanceStrandsOutOfRange, kWarningTitle,
            DRAVELIN_TEXT("Liczba żył równoległych musi być liczbą całkowitą od 1 do 1000!")},
    Message{MessageId::BalanceHottestOutOfRange, kWarningTitle,
            DRAVELIN_TEXT("Temperatura najgorętszego punktu musi być pełnym kelwinem od 1800 do "
                          "3200 K, a dla wolframu torowanego od 1800 do 2000 K!")},
    Message{MessageId::BalanceNoFilament, kWarningTitle,
            DRAVELIN_TEXT("Bilans cieplny nie daje katody: prąd emisji, trwałość, napięcie "
                          "żarzenia i średnica drutu muszą być dodatnimi liczbami!")},
    Message{MessageId::BalanceCooledEndsTakeAll, kWarningTitle,
            DRAVELIN_TEXT("Żadna średnica i długość nie dają tego napięcia żarzenia i prądu "
                          "emisji: nawet najkrótsze przęsło potrzebuje więcej niż U/N między "
                          "podporami, bo końce chłodzone zajmują je całe!"),
            DRAVELIN_TEXT("Należy zwiększyć napięcie żarzenia albo zmniejszyć liczbę przęseł.")},
    Message{MessageId::ServiceBelowBalance, kWarningTitle,
            DRAVELIN_TEXT("Najgorętszy punkt katody leżałby poniżej 1800 K, poza zakresem "
                          "bilansu cieplnego!")},
    Message{MessageId::ServiceAboveBalance, kWarningTitle,
            DRAVELIN_TEXT("Najgorętszy punkt katody leżałby powyżej zakresu bilansu cieplnego: "
                          "3200 K, a dla wolframu torowanego 2000 K!")},
    Message{MessageId::ThoriatedLifetimeNotComputed, kWarningTitle,
            DRAVELIN_TEXT("Trwałości katody z wolframu torowanego się nie oblicza: wyznacza ją "
                          "zapas toru w drucie, nie parowanie wolframu.")},
    Message{MessageId::BalanceWireTooThin, kWarningTitle,
            DRAVELIN_TEXT("Drut jest zbyt cienki: nawet w 1800 K jego trwałość obliczona (%1 h) "
                          "jest krótsza od zakładanej!")},
    Message{MessageId::BalanceSettingsNotKept, kWarningTitle,
            DRAVELIN_TEXT("Ustawienia bilansu cieplnego obowiązują do zamknięcia programu: nie "
                          "udało się ich zapamiętać na następne uruchomienie: %1")},
};

// The table is indexed by id; this keeps the two in step.
constexpr bool TableFollowsIds() {
  // The bound is the number of rows, not the number of enumerators, so the walk vouches for the
  // rows that are there. An enumerator appended after the last one therefore needs its row added
  // in the same change, as this loop has no row to look at for it.
  for (std::size_t i = 0; i < kMessages.size(); ++i) {
    // MessageId is a scoped enum and does not convert to an integer by itself, hence the cast. Its
    // enumerators carry no explicit values, so they count up from 0: NotANumber is 0 and Help is
    // 4, which means Help's row has to be the fifth. Giving an enumerator a value of its own would
    // break this match.
    if (static_cast<std::size_t>(kMessages[i].id) != i) {
      // One misplaced row is enough to fail. If the rows of Shortfall (2) and OutOfRange (3) were
      // swapped, the walk would pass i = 0 and 1, then find id 3 at i = 2 and stop here.
      return false;
    }
  }
  // Getting this far also rules out duplicate ids, since two rows at different positions cannot
  // both have an id equal to their position.
  return true;
}
// Evaluated while compiling, so a row out of order stops the build instead of showing a user the
// wrong message, and the check costs nothing at run time.
static_assert(TableFollowsIds());

}  // namespace

// The reference points into the static table and not at a copy, so it stays valid for the whole
// run and callers may keep it.
const Message& MessageFor(MessageId id) {
  // The id is used as the index without comparing it with the row's own id, which is sound because
  // of the assertion above. at() checks the bound: a value with no row, such as an integer cast to
  // MessageId, throws std::out_of_range instead of reading past the array.
  return kMessages.at(static_cast<std::size_t>(id));
}

// For callers that need to go through all rows instead of asking for one. The element type is
// const because the table is, so the view can be read but not written through.
std::span<const Message> AllMessages() {
  // The array converts to a span by itself, passing its address and length, so no rows are copied
  // and the length follows the table when rows are added. The view does not dangle after the
  // return, as the table outlives the call.
  return kMessages;
}

}  // namespace dravelin
