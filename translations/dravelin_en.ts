<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ModelOptionReader</name>
    <message>
        <source>nieznany model temperatury &apos;%1&apos; (levels, any lub balance)</source>
        <translation>unknown temperature model &apos;%1&apos; (levels, any or balance)</translation>
    </message>
    <message>
        <source>nieznany materiał &apos;%1&apos; (tungsten lub thoriated)</source>
        <translation>unknown material &apos;%1&apos; (tungsten or thoriated)</translation>
    </message>
    <message>
        <source>%1 nie przyjmuje separatora tysięcy, podano &apos;%2&apos;</source>
        <translation>%1 takes no thousands separator, given &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--supports-at wymaga temperatury podpór w K jako liczby, podano &apos;%1&apos;</source>
        <translation>--supports-at needs the supports&apos; temperature in K as a number, given &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 wymaga liczby całkowitej, podano &apos;%2&apos;</source>
        <translation>%1 needs a whole number, given &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wymaga --temperature balance</source>
        <translation>%1 needs --temperature balance</translation>
    </message>
</context>
<context>
    <name>dravelin</name>
    <message>
        <source>zakładany prąd emisji [mA]:</source>
        <translation>assumed emission current [mA]:</translation>
    </message>
    <message>
        <source>zakładana trwałość [h]:</source>
        <translation>required lifetime [h]:</translation>
    </message>
    <message>
        <source>napięcie żarzenia [V]:</source>
        <translation>heating voltage [V]:</translation>
    </message>
    <message>
        <source>trwałość obliczona:</source>
        <translation>calculated lifetime:</translation>
    </message>
    <message>
        <source>temperatura pracy:</source>
        <translation>operating temperature:</translation>
    </message>
    <message>
        <source>średnica katody:</source>
        <translation>filament diameter:</translation>
    </message>
    <message>
        <source>prąd żarzenia:</source>
        <translation>heating current:</translation>
    </message>
    <message>
        <source>geometryczna długość katody:</source>
        <translation>geometric length:</translation>
    </message>
    <message>
        <source>skuteczna długość katody:</source>
        <translation>effective length:</translation>
    </message>
    <message>
        <source>prąd emisji obliczony:</source>
        <translation>calculated emission current:</translation>
    </message>
    <message>
        <source>emisja na wat Ier/P:</source>
        <translation>emission per watt Ier/P:</translation>
    </message>
    <message>
        <source>żądana emisja rzeczywista:</source>
        <translation>required real emission:</translation>
    </message>
    <message>
        <source>odchyłka od żądanej emisji:</source>
        <translation>deviation from required emission:</translation>
    </message>
    <message>
        <source>trwałość</source>
        <translation>lifetime</translation>
    </message>
    <message>
        <source>oporność na zimno R20 (293 K):</source>
        <translation>cold resistance R20 (293&#xa0;K):</translation>
    </message>
    <message>
        <source>oporność na gorąco U/I:</source>
        <translation>hot resistance U/I:</translation>
    </message>
    <message>
        <source>stosunek oporności na gorąco do R20:</source>
        <translation>ratio of hot resistance to R20:</translation>
    </message>
    <message>
        <source>prąd włączenia U/R20 (sama katoda):</source>
        <translation>inrush current U/R20 (filament alone):</translation>
    </message>
    <message>
        <source>masa katody:</source>
        <translation>filament mass:</translation>
    </message>
    <message>
        <source>masa drutu na 200 mm:</source>
        <translation>wire weight per 200 mm:</translation>
    </message>
    <message>
        <source>Dopasuj prąd emisji</source>
        <translation>Match emission current</translation>
    </message>
    <message>
        <source>Dowolna temperatura</source>
        <translation>Any temperature</translation>
    </message>
    <message>
        <source>Kopiuj wyniki</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Zapisz kartę katody…</source>
        <translation>Save design sheet…</translation>
    </message>
    <message>
        <source>Drukuj kartę…</source>
        <translation>Print sheet…</translation>
    </message>
    <message>
        <source>Katoda w pracy…</source>
        <translation>Filament in service…</translation>
    </message>
    <message>
        <source>Drut o średnicy…</source>
        <translation>Stock wire…</translation>
    </message>
    <message>
        <source>Trwałość i prąd emisji a napięcie żarzenia</source>
        <translation>Lifetime and emission current against heating voltage</translation>
    </message>
    <message>
        <source>Trwałość i prąd emisji a prąd żarzenia</source>
        <translation>Lifetime and emission current against heating current</translation>
    </message>
    <message>
        <source>Napięcie żarzenia od 85 do 115 % projektu</source>
        <translation>Heating voltage at 85–115 % of the design value</translation>
    </message>
    <message>
        <source>Prąd żarzenia od 85 do 115 % projektu</source>
        <translation>Heating current at 85–115 % of the design value</translation>
    </message>
    <message>
        <source>Nawet w %1 K trwałość obliczona (%2 h) jest krótsza od zakładanej (%3 h).</source>
        <translation>Even at %1&#xa0;K the calculated lifetime (%2 h) is shorter than the required one (%3 h).</translation>
    </message>
    <message>
        <source>przęsła szeregowo N:</source>
        <translation>spans in series N:</translation>
    </message>
    <message>
        <source>żyły równolegle M:</source>
        <translation>strands in parallel M:</translation>
    </message>
    <message>
        <source>długość chłodzona końca Lcend:</source>
        <translation>cooled length per end Lcend:</translation>
    </message>
    <message>
        <source>wolfram</source>
        <translation>tungsten</translation>
    </message>
    <message>
        <source>wolfram torowany</source>
        <translation>thoriated tungsten</translation>
    </message>
    <message>
        <source>W wybranej temperaturze najgorętszego punktu %1 K trwałość obliczona (%2 h) jest krótsza od zakładanej (%3 h).</source>
        <translation>At the chosen hottest-point temperature of %1&#xa0;K the calculated lifetime (%2 h) is shorter than the required one (%3 h).</translation>
    </message>
    <message>
        <source>moc żarzenia odprowadzona do podpór:</source>
        <translation>heating power conducted into the supports:</translation>
    </message>
    <message>
        <source>Temperatura podpór Ts [K]:</source>
        <translation>Support temperature Ts [K]:</translation>
    </message>
    <message>
        <source>Liczba przęseł N:</source>
        <translation>Number of spans N:</translation>
    </message>
    <message>
        <source>Liczba żył równoległych M:</source>
        <translation>Number of parallel strands M:</translation>
    </message>
    <message>
        <source>Materiał:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Temperatura najgorętszego punktu [K]:</source>
        <translation>Hottest-point temperature [K]:</translation>
    </message>
    <message>
        <source>Poziomy temperatury z tablicy</source>
        <translation>Temperature levels from the table</translation>
    </message>
    <message>
        <source>Bilans cieplny…</source>
        <translation>Heat balance…</translation>
    </message>
    <message>
        <source>--wire nie przyjmuje separatora tysięcy, podano &apos;%1&apos;</source>
        <translation>--wire takes no thousands separator, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wire wymaga średnicy drutu w mm jako liczby, podano &apos;%1&apos;</source>
        <translation>--wire needs the wire&apos;s diameter in mm as a number, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wire wymaga dodatniej średnicy w mm, podano &apos;%1&apos;</source>
        <translation>--wire needs a positive diameter in mm, got &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>dravelin::cli</name>
    <message>
        <source>nie można zapisać pomocy</source>
        <translation>cannot write the help</translation>
    </message>
    <message>
        <source>nie można zapisać wersji</source>
        <translation>cannot write the version</translation>
    </message>
    <message>
        <source>nie można otworzyć %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>nie można odczytać %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>nie można zapisać wyników</source>
        <translation>cannot write the results</translation>
    </message>
    <message>
        <source>nie można zapisać karty na wyjście standardowe: %1</source>
        <translation>cannot write the sheet to standard output: %1</translation>
    </message>
    <message>
        <source>nie można zapisać %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>--points wymaga liczb rozdzielonych „%1”, podano „%2” w „%3”</source>
        <translation>--points needs numbers separated by &apos;%1&apos;, got &apos;%2&apos; in &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--points wymaga dodatnich napięć albo prądów, podano „%1”</source>
        <translation>--points needs positive voltages or currents, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--range wymaga OD:DO:KROK w procentach, na przykład 80:120:2.5, podano „%1”</source>
        <translation>--range needs FROM:TO:STEP in percent, such as 80:120:2.5, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--range wymaga dodatniego OD, podano „%1”</source>
        <translation>--range needs a positive FROM, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--range wymaga DO nie mniejszego niż OD, podano „%1”</source>
        <translation>--range needs TO not below FROM, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--range wymaga dodatniego KROKU, podano „%1”</source>
        <translation>--range needs a positive STEP, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--range daje zbyt wiele punktów, najwyżej %1</source>
        <translation>--range gives too many points, at most %1</translation>
    </message>
    <message>
        <source>--points wymaga liczb rozdzielonych „%1”, podano „%2”</source>
        <translation>--points needs numbers separated by &apos;%1&apos;, got &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>dravelin::cli::ArgumentReader</name>
    <message>
        <source>--sheet zapisuje kartę jednego projektu: podaj IE T U, bez --batch, --levels i --solve</source>
        <translation>--sheet writes the sheet of one design: give IE T U, without --batch, --levels or --solve</translation>
    </message>
    <message>
        <source>--sheet zapisuje kartę w SVG; kartę w PDF zapisuje dravelin --sheet PLIK.pdf</source>
        <translation>--sheet writes the sheet in SVG; a PDF sheet comes from dravelin --sheet FILE.pdf</translation>
    </message>
    <message>
        <source>--batch czyta założenia ze swojego pliku; nie podawaj z nim IE T U</source>
        <translation>--batch reads the entries from its file; give no IE T U with it</translation>
    </message>
    <message>
        <source>oczekiwano trzech założeń IE T U, podano %1</source>
        <translation>expected three entries IE T U, got %1</translation>
    </message>
    <message>
        <source>nieznany format &apos;%1&apos; (text, csv lub json)</source>
        <translation>unknown format &apos;%1&apos; (text, csv or json)</translation>
    </message>
    <message>
        <source>nieznana wielkość żarzenia &apos;%1&apos; (voltage lub current)</source>
        <translation>unknown heating quantity &apos;%1&apos; (voltage or current)</translation>
    </message>
    <message>
        <source>opcja %1 nie przyjmuje wartości</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>opcja %1 wymaga wartości</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>--levels i --solve nie łączą się ze sobą, podano %1</source>
        <translation>--levels and --solve cannot be combined, got %1</translation>
    </message>
    <message>
        <source>%1 nie łączy się z --levels</source>
        <translation>%1 does not combine with --levels</translation>
    </message>
    <message>
        <source>--operating nie łączy się z --solve, tylko z --wire D --solve</source>
        <translation>--operating does not combine with --solve, but with --wire D --solve</translation>
    </message>
    <message>
        <source>%1 wymaga --operating voltage albo --operating current</source>
        <translation>%1 needs --operating voltage or --operating current</translation>
    </message>
    <message>
        <source>--wire D --solve przyjmuje dwa założenia IE T, bez --batch</source>
        <translation>--wire D --solve takes the two entries IE T, not --batch</translation>
    </message>
    <message>
        <source>--wire D --solve oczekuje dwóch założeń IE T, podano %1</source>
        <translation>--wire D --solve expects two entries IE T, got %1</translation>
    </message>
    <message>
        <source>--points i --range nie łączą się ze sobą i każdą podaje się raz</source>
        <translation>--points and --range cannot be combined, nor either given twice</translation>
    </message>
</context>
<context>
    <name>dravelin::cli::TextWriter</name>
    <message>
        <source>poziom</source>
        <translation>level</translation>
    </message>
    <message>
        <source>odchyłka względna:</source>
        <translation>relative deviation:</translation>
    </message>
    <message>
        <source>wiersz %1:</source>
        <translation>line %1:</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>wystarcza</source>
        <translation>sufficient</translation>
    </message>
    <message>
        <source>za krótka</source>
        <translation>too short</translation>
    </message>
</context>
<context>
    <name>dravelin::sheet</name>
    <message>
        <source>Założenia</source>
        <translation>Assumptions</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>dowolna temperatura</source>
        <translation>any temperature</translation>
    </message>
    <message>
        <source>poziomy</source>
        <translation>levels</translation>
    </message>
    <message>
        <source>Katoda</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Lc = %1 cm (każdy koniec)</source>
        <translation>Lc = %1 cm (each end)</translation>
    </message>
    <message>
        <source>Oszczędność mocy żarzenia względem poziomów z tablicy: %1 W (%2 %)</source>
        <translation>Heating power saved against the table&apos;s levels: %1 W (%2 %)</translation>
    </message>
    <message>
        <source>Oszczędność mocy żarzenia względem poziomów z tablicy: %1 W</source>
        <translation>Heating power saved against the table&apos;s levels: %1 W</translation>
    </message>
    <message>
        <source>Oba końce chłodzone: 2·Lc = %1 cm, cała katoda: Lk = %2 cm. Należy zwiększyć napięcie żarzenia.</source>
        <translation>Both cooled ends: 2·Lc = %1 cm, whole filament: Lk = %2 cm. Raise the heating voltage.</translation>
    </message>
    <message>
        <source>Kolejne przybliżenia</source>
        <translation>Successive approximations</translation>
    </message>
    <message>
        <source>poziom</source>
        <translation>level</translation>
    </message>
    <message>
        <source>trwałość</source>
        <translation>lifetime</translation>
    </message>
    <message>
        <source>wystarcza — wybrany</source>
        <translation>sufficient — chosen</translation>
    </message>
    <message>
        <source>za krótka — wybrany</source>
        <translation>too short — chosen</translation>
    </message>
    <message>
        <source>wystarcza</source>
        <translation>sufficient</translation>
    </message>
    <message>
        <source>za krótka</source>
        <translation>too short</translation>
    </message>
    <message>
        <source>Trwałość a temperatura pracy</source>
        <translation>Lifetime against operating temperature</translation>
    </message>
    <message>
        <source>temperatura pracy [K]</source>
        <translation>operating temperature [K]</translation>
    </message>
    <message>
        <source>trwałość obliczona [h]</source>
        <translation>calculated lifetime [h]</translation>
    </message>
    <message>
        <source>poziomy z tablicy</source>
        <translation>table levels</translation>
    </message>
    <message>
        <source>wybrany projekt: %1 K, %2 h</source>
        <translation>chosen design: %1&#xa0;K, %2 h</translation>
    </message>
    <message>
        <source>wymagana trwałość T = %1 h</source>
        <translation>required lifetime T = %1 h</translation>
    </message>
    <message>
        <source>napięcie żarzenia U/Un [%], pod nim U [V]</source>
        <translation>heating voltage U/Un [%], U [V] below it</translation>
    </message>
    <message>
        <source>prąd emisji Ier [mA]</source>
        <translation>emission current Ier [mA]</translation>
    </message>
    <message>
        <source>trwałość obliczona</source>
        <translation>calculated lifetime</translation>
    </message>
    <message>
        <source>prąd emisji Ier</source>
        <translation>emission Ier</translation>
    </message>
    <message>
        <source>Napięcie żarzenia od 85 do 115 % projektu</source>
        <translation>Heating voltage at 85–115 % of the design value</translation>
    </message>
    <message>
        <source>Trwałość i prąd emisji a napięcie żarzenia</source>
        <translation>Lifetime and emission current against heating voltage</translation>
    </message>
    <message>
        <source>projekt, %1 %: %2 K, %3 h, %4 mA</source>
        <translation>design, %1 %: %2&#xa0;K, %3 h, %4 mA</translation>
    </message>
    <message>
        <source>prąd żarzenia I/In [%], pod nim I [A]</source>
        <translation>heating current I/In [%], I [A] below it</translation>
    </message>
    <message>
        <source>bilans cieplny</source>
        <translation>heat balance</translation>
    </message>
    <message>
        <source>odległość od podpory x [cm]; przęsło L = %1 cm</source>
        <translation>distance from the support x [cm]; span L = %1 cm</translation>
    </message>
    <message>
        <source>temperatura T [K]</source>
        <translation>temperature T [K]</translation>
    </message>
    <message>
        <source>gęstość emisji J [A/cm²]</source>
        <translation>emission density J [A/cm²]</translation>
    </message>
    <message>
        <source>temperatura T(x)</source>
        <translation>temperature T(x)</translation>
    </message>
    <message>
        <source>gęstość emisji J(x)</source>
        <translation>emission density J(x)</translation>
    </message>
    <message>
        <source>najgorętszy punkt Tm = %1 K</source>
        <translation>hottest point Tm = %1 K</translation>
    </message>
    <message>
        <source>poziomy z tablicy %1–%2 K</source>
        <translation>the table&apos;s levels, %1–%2 K</translation>
    </message>
    <message>
        <source>długość chłodzona Lc = %1 cm od każdej podpory</source>
        <translation>cooled length Lc = %1 cm from each support</translation>
    </message>
    <message>
        <source>Temperatury próbowane</source>
        <translation>Temperatures tried</translation>
    </message>
    <message>
        <source>próba</source>
        <translation>trial</translation>
    </message>
    <message>
        <source>wybrana</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>wystarcza — wybrana</source>
        <translation>sufficient — chosen</translation>
    </message>
    <message>
        <source>za krótka — wybrana</source>
        <translation>too short — chosen</translation>
    </message>
    <message>
        <source>Jedno przęsło od podpory do podpory</source>
        <translation>One span from support to support</translation>
    </message>
    <message>
        <source>Bilans cieplny</source>
        <translation>Heat balance</translation>
    </message>
    <message>
        <source>moc wypromieniowana:</source>
        <translation>power radiated:</translation>
    </message>
    <message>
        <source>moc odprowadzona do podpór:</source>
        <translation>power conducted into the supports:</translation>
    </message>
    <message>
        <source>Długość chłodzona końca Lcend = (Lk − Ls) / 2N, gdzie Ls = Ier / (M·J(Tm)·π·d): długość, która w całości w temperaturze Tm dałaby ten sam prąd emisji. Spadek napięcia na końcu dVend: o tyle mniej napięcia bierze katoda niż drut o tej samej długości w całości w temperaturze Tm, na każdy koniec.</source>
        <translation>Cooled length per end Lcend = (Lk − Ls) / 2N, where Ls = Ier / (M·J(Tm)·π·d) is the length that, all of it at Tm, would give the same emission current. Voltage lost per end dVend: how much less voltage the filament takes than a wire of the same length all at Tm, for each end.</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>moc żarzenia:</source>
        <translation>heating power:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>model:</source>
        <translation>model:</translation>
    </message>
    <message>
        <source>ASZYBKA!</source>
        <translation>WARNING!</translation>
    </message>
    <message>
        <source>Wprowadź wartość liczbową!</source>
        <translation>Enter a numeric value!</translation>
    </message>
    <message>
        <source>Podane wartości są nieprawidłowe!</source>
        <translation>The values given are invalid!</translation>
    </message>
    <message>
        <source>Założeń początkowych nie udało się spełnić!</source>
        <translation>The initial assumptions could not be met!</translation>
    </message>
    <message>
        <source>Wyniki obliczeń wykraczają poza dopuszczalny zakres!</source>
        <translation>The results of the calculation are out of the permitted range!</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Program służy do obliczania katod wolframowych i opiera się na metodzie kolejnych przybliżeń z książki Lampy elektronowe Pelgrana (1954) s.66-67.W oknie programu należy wpisać założenia początkowe: prąd emisji, trwałość oraz napięcie żarzenia. Podczas kolejnych iteracji zostaje wybrana temperatura pracy (2700,2600, 2500 lub 2400K) oraz średnica katody i prąd żarzenia tak, aby trwałość katody nie była krótsza od założonej. Następnie zostają wyznaczone pozostałe parametry: długość geometryczna oraz rzeczywista katody. Ponieważ emisja elektronów następuje z długości skutecznej katody, toteż prąd emisyjny może być mniejszy lub większy od zakładanego. Dlatego po obliczeniu katody jest obliczany jej rzeczywisty prąd emisyjny. Użytkownik musi ocenić samodzielnie ocenić, czy dopuszcza otrzymany prąd emisyjny. Jeśli odchyłka jest zbyt duża, należy powtarzać obliczenia zakładając inny prąd emisji, aż do uzyskania żądanej emisji rzeczywistej.</source>
        <translation>The program calculates tungsten cathodes and is based on the method of successive approximations from Pelgran&apos;s book Lampy elektronowe (Electron Tubes, 1954), pp. 66-67. In the program window enter the initial assumptions: the emission current, the lifetime and the heating voltage. In successive iterations the operating temperature (2700, 2600, 2500 or 2400&#xa0;K) is chosen, together with the filament diameter and the heating current, so that the lifetime of the cathode is not shorter than assumed. Then the remaining parameters are determined: the geometric and the effective length of the cathode. Since electrons are emitted from the effective length of the cathode, the emission current may be smaller or larger than assumed. Therefore, once the cathode has been calculated, its real emission current is calculated. The user must judge for himself whether the emission current obtained is acceptable. If the deviation is too large, repeat the calculation assuming a different emission current until the required real emission is reached.</translation>
    </message>
    <message>
        <source>Żądanej emisji rzeczywistej nie da się uzyskać przy tych założeniach!</source>
        <translation>The required real emission cannot be reached with these assumptions!</translation>
    </message>
    <message>
        <source>Wiersz musi zawierać trzy wartości oddzielone przecinkami, średnikami lub tabulatorami: Ie,T,U albo Ie;T;U!</source>
        <translation>A row must hold three values separated by commas, semicolons or tabs: Ie,T,U or Ie;T;U!</translation>
    </message>
    <message>
        <source>Wiersz jest zbyt długi: najwyżej 65536 bajtów!</source>
        <translation>The row is too long: at most 65536 bytes!</translation>
    </message>
    <message>
        <source>Plik nie jest tekstem: ten wiersz zawiera bajt zerowy!</source>
        <translation>The file is not text: this row holds a zero byte!</translation>
    </message>
    <message>
        <source>Plik jest w UTF-16 bez znacznika kolejności bajtów: zapisz go w UTF-8 albo w UTF-16 ze znacznikiem!</source>
        <translation>The file is in UTF-16 without a byte order mark: save it in UTF-8, or in UTF-16 with the mark!</translation>
    </message>
    <message>
        <source>Plik jest w UTF-32, którego program nie obsługuje: zapisz go w UTF-8 albo w UTF-16!</source>
        <translation>The file is in UTF-32, which the program does not read: save it in UTF-8 or UTF-16!</translation>
    </message>
    <message>
        <source>Kropka przed trzema cyframi to separator tysięcy: zapisz liczbę bez niego!</source>
        <translation>A dot before three digits is a thousands separator: write the number without it!</translation>
    </message>
    <message>
        <source>Uwaga: skuteczna długość katody jest ujemna: końce chłodzone są dłuższe niż włókno, projekt nie nadaje się do użycia.</source>
        <translation>Note: the effective length is negative: the cooled ends are longer than the filament, and the design cannot be used.</translation>
    </message>
    <message>
        <source>Należy zwiększyć napięcie żarzenia.</source>
        <translation>Raise the heating voltage.</translation>
    </message>
    <message>
        <source>Obliczenia przerwał błąd wewnętrzny strony. Wczytaj stronę ponownie!</source>
        <translation>An internal fault of the page stopped the calculation. Reload the page!</translation>
    </message>
    <message>
        <source>Żądanej emisji rzeczywistej nie da się uzyskać dokładnie. Najbliższy projekt daje prąd emisji obliczony różny od żądanego o %1%.</source>
        <translation>The required real emission cannot be reached exactly. The nearest design gives a calculated emission current that differs from the required one by %1%.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać karty katody: %1</source>
        <translation>The design sheet could not be saved: %1</translation>
    </message>
    <message>
        <source>Nie udało się wydrukować karty katody: %1</source>
        <translation>The design sheet could not be printed: %1</translation>
    </message>
    <message>
        <source>Katoda pracowałaby poniżej 2250 K, poza zakresem modelu 2250–2900 K!</source>
        <translation>The filament would run below 2250&#xa0;K, outside the model&apos;s range of 2250–2900&#xa0;K!</translation>
    </message>
    <message>
        <source>Katoda pracowałaby powyżej 2900 K, poza zakresem modelu 2250–2900 K!</source>
        <translation>The filament would run above 2900&#xa0;K, outside the model&apos;s range of 2250–2900&#xa0;K!</translation>
    </message>
    <message>
        <source>Katoda o tych wymiarach i tym zasilaniu nie istnieje: średnica, długość i zasilanie muszą być dodatnimi liczbami!</source>
        <translation>No filament has these dimensions and this supply: the diameter, the length and the supply must be positive numbers!</translation>
    </message>
    <message>
        <source>Średnica drutu [mm]:</source>
        <translation>Wire diameter [mm]:</translation>
    </message>
    <message>
        <source>Napięcie żarzenia</source>
        <translation>Heating voltage</translation>
    </message>
    <message>
        <source>Prąd żarzenia</source>
        <translation>Heating current</translation>
    </message>
    <message>
        <source>Katoda w pracy</source>
        <translation>Filament in service</translation>
    </message>
    <message>
        <source>poza tablicą 2400–2700 K: stałe przedłużone z najbliższego przedziału</source>
        <translation>beyond the table&apos;s 2400–2700&#xa0;K: constants extrapolated from the nearest interval</translation>
    </message>
    <message>
        <source>prąd włączenia płynie przez samą katodę na zimno (293 K), bez oporności przewodów i źródła</source>
        <translation>the inrush current flows through the cold filament alone (293&#xa0;K), without the resistance of the leads and the supply</translation>
    </message>
    <message>
        <source>Obliczanie Dravelin</source>
        <translation>Dravelin filament design</translation>
    </message>
    <message>
        <source> – dowolna temperatura</source>
        <translation> – any temperature</translation>
    </message>
    <message>
        <source>żądana emisja rzeczywista: %1 mA</source>
        <translation>required real emission: %1 mA</translation>
    </message>
    <message>
        <source>&amp;Oblicz</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Działania</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Prawy przycisk myszy, klawisz Menu lub Shift+F10</source>
        <translation>Right mouse button, Menu key or Shift+F10</translation>
    </message>
    <message>
        <source>dowolna temperatura %1–%2 K</source>
        <translation>any temperature %1–%2&#xa0;K</translation>
    </message>
    <message>
        <source>poziomy temperatury z tablicy: %1 K</source>
        <translation>the table&apos;s temperature levels: %1&#xa0;K</translation>
    </message>
    <message>
        <source>drut %1 mm</source>
        <translation>wire %1 mm</translation>
    </message>
    <message>
        <source>Karta katody wolframowej</source>
        <translation>Tungsten filament design sheet</translation>
    </message>
    <message>
        <source>przyjęty</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>Pokaż kartę katody</source>
        <translation>Show design sheet</translation>
    </message>
    <message>
        <source>Brak obliczonej katody: wpisz dane w oknie obliczeń i naciśnij Oblicz.</source>
        <translation>No filament designed yet: enter the data in the calculation window and press Calculate.</translation>
    </message>
    <message>
        <source>karta-katody.pdf</source>
        <translation>design-sheet.pdf</translation>
    </message>
    <message>
        <source>Na tym drucie dowolna temperatura zużywa o %1 W (%2 %) więcej mocy żarzenia niż poziomy z tablicy i daje za to o %3 mA (%4 %) więcej prądu emisji.</source>
        <translation>On this wire any temperature takes %1 W (%2 %) more heating power than the table&apos;s levels and gives %3 mA (%4 %) more emission current for it.</translation>
    </message>
    <message>
        <source>Na tym drucie dowolna temperatura zużywa o %1 W (%2 %) więcej mocy żarzenia niż poziomy z tablicy, a prąd emisji zmienia się o %3 mA (%4 %).</source>
        <translation>On this wire any temperature takes %1 W (%2 %) more heating power than the table&apos;s levels, and the emission current changes by %3 mA (%4 %).</translation>
    </message>
    <message>
        <source>Dane zmieniono po obliczeniu: wyniki dotyczą poprzednich danych. Naciśnij Oblicz, aby je przeliczyć.</source>
        <translation>The entries have changed since the calculation: the results are those of the earlier entries. Press Calculate to recalculate them.</translation>
    </message>
    <message>
        <source>Schemat katody</source>
        <translation>Filament diagram</translation>
    </message>
    <message>
        <source>Temperatura T wzdłuż katody: powyżej Tmin tylko na skutecznej długości Lsk, na chłodzonych końcach poniżej; napięcie żarzenia Uż między końcami katody.</source>
        <translation>Temperature T along the filament: above Tmin only over the effective length Ls, below it at the cooled ends; the heating voltage U across the ends of the filament.</translation>
    </message>
    <message>
        <source>Zmieniana wielkość</source>
        <translation>Quantity varied</translation>
    </message>
    <message>
        <source>Drut jest zbyt cienki: nawet w 2400 K jego trwałość obliczona (%1 h) jest krótsza od zakładanej!</source>
        <translation>The wire is too thin: even at 2400&#xa0;K its calculated lifetime (%1 h) is shorter than the required one!</translation>
    </message>
    <message>
        <source>Przy tym prądzie katoda nie pracuje: napięcie żarzenia nie pokrywa spadku napięcia na końcach chłodzonych, które zajmują całe włókno!</source>
        <translation>The filament does not run at this current: the heating voltage does not cover the voltage lost at the cooled ends, which take the whole filament!</translation>
    </message>
    <message>
        <source>Uwaga: w tym punkcie skuteczna długość katody jest ujemna: końce chłodzone są dłuższe niż włókno, punkt nie nadaje się do pracy.</source>
        <translation>Note: at this point the effective length is negative: the cooled ends are longer than the filament, and the point cannot be used.</translation>
    </message>
    <message>
        <source>Katoda musi pracować przy wyższym napięciu lub prądzie żarzenia.</source>
        <translation>Run the filament at a higher heating voltage or current.</translation>
    </message>
    <message>
        <source>Uwaga: średnica katody jest mniejsza niż 0,01 mm: tak cienkiego drutu wolframowego się nie ciągnie.</source>
        <translation>Note: the filament diameter is below 0.01 mm: tungsten wire is not drawn that fine.</translation>
    </message>
    <message>
        <source>Należy obniżyć napięcie żarzenia: prąd żarzenia i średnica wzrosną.</source>
        <translation>Lower the heating voltage: the heating current and the diameter will grow.</translation>
    </message>
    <message>
        <source>Uwaga: końce chłodzone zajmują ponad połowę geometrycznej długości katody: większa część mocy żarzenia nie daje emisji.</source>
        <translation>Note: the cooled ends take more than half of the geometric length: most of the heating power gives no emission.</translation>
    </message>
    <message>
        <source>Uwaga: geometryczna długość katody przekracza 100 cm: tak długiego włókna nie da się zmieścić w zwykłej bańce lampy.</source>
        <translation>Note: the geometric length exceeds 100 cm: a filament that long does not fit an ordinary bulb.</translation>
    </message>
    <message>
        <source>Należy obniżyć napięcie żarzenia: katoda się skróci.</source>
        <translation>Lower the heating voltage: the filament will be shorter.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać na standardowe wyjście: %1</source>
        <translation>Could not write to standard output: %1</translation>
    </message>
    <message>
        <source>opcję %1 podano dwa razy</source>
        <translation>option %1 given twice</translation>
    </message>
    <message>
        <source>--sheet wymaga nazwy pliku</source>
        <translation>--sheet needs a file name</translation>
    </message>
    <message>
        <source>potrzebne są trzy wartości IE T U, podano %1</source>
        <translation>expected three entries IE T U, got %1</translation>
    </message>
    <message>
        <source>nieoczekiwany argument %1: wartości IE T U należą do --sheet</source>
        <translation>unexpected argument %1: the entries IE T U go with --sheet</translation>
    </message>
    <message>
        <source>Pomoc: dravelin --help</source>
        <translation>Try &apos;dravelin --help&apos; for more information.</translation>
    </message>
    <message>
        <source>Wybrany język obowiązuje do zamknięcia programu: nie udało się go zapamiętać na następne uruchomienie: %1</source>
        <translation>The language chosen holds until the program is closed: it could not be kept for the next start: %1</translation>
    </message>
    <message>
        <source>Cudzysłów otwarty w wierszu %1 nie został zamknięty!</source>
        <translation>The quote opened on line %1 is not closed!</translation>
    </message>
    <message>
        <source> lub </source>
        <translation> or </translation>
    </message>
    <message>
        <source>nieznany język &apos;%1&apos; (%2)</source>
        <translation>unknown language &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>Użycie: dravelin-calc [OPCJA]... IE T U
        dravelin-calc [OPCJA]... --batch PLIK
        dravelin-calc [OPCJA]... --wire D --solve IE T

Oblicza katodę wolframową żarzoną bezpośrednio, tak jak okno programu Dravelin,
z wymaganego prądu emisji IE [mA], wymaganej trwałości T [h] i napięcia
żarzenia U [V]. IE, T i U są czytane jak pola okna, w ustawieniach regionalnych
użytkownika (LC_ALL, LC_NUMERIC, LANG): z ich separatorem dziesiętnym, a gdzie
nie jest nim kropka, także z kropką, jeśli liczba nie zawiera separatora
regionalnego. Separatory grup są niedozwolone: gdzie separatorem dziesiętnym
jest przecinek, kropka przed trzema cyframi (&quot;1.000&quot;, &quot;20.000&quot;) jest odrzucana
jako separator tysięcy, jak w pliku wsadowym, zamiast czytać ją jako przecinek
dziesiętny; gdzie indziej &quot;1.000&quot; to jeden.
</source>
        <translation>Usage: dravelin-calc [OPTION]... IE T U
       dravelin-calc [OPTION]... --batch FILE
       dravelin-calc [OPTION]... --wire D --solve IE T

Designs a directly heated tungsten filament cathode as the Dravelin window does,
from the required emission current IE [mA], the required lifetime T [h] and the
heating voltage U [V]. IE, T and U are read like the window&apos;s entry fields, in
the user&apos;s locale (LC_ALL, LC_NUMERIC, LANG): its decimal separator, and where
that is not a dot, a dot too when the number holds no locale separator. Group
separators are not allowed: where the decimal separator is the comma, a dot
before three digits (&quot;1.000&quot;, &quot;20.000&quot;) is refused as a thousands separator, as
in a batch file, rather than read as a decimal point; elsewhere &quot;1.000&quot; is one.
</translation>
    </message>
    <message>
        <source>Opcje:
  --levels         pokaż każdy sprawdzony poziom temperatury, aż do przyjętego:
                   temperaturę, moc żarzenia, prąd, średnicę, trwałość
  --solve          znajdź zakładany prąd emisji, przy którym prąd emisji
                   obliczony równa się IE przy trwałości T i napięciu U; jeden
                   projekt na rozwiązanie, od najgorętszego poziomu, każdy z
                   odchyłką względną (Ier - IE) / IE; brak rozwiązania w
                   granicach 1% jest odrzucany, a najbliższy projekt podany
                   jako informacja. Z --wire D: dwa założenia IE T; napięcie
                   żarzenia, przy którym drut daje rzeczywisty prąd emisji IE
                   przy trwałości T, w najgorętszej dozwolonej temperaturze,
                   która ją osiąga, i długość; drut, który nie osiąga jej w
                   żadnej, jest odrzucany z trwałością, jaką osiąga. Nie z
                   --batch
  --batch PLIK     czytaj wiersze &quot;Ie,T,U&quot; z PLIKU (&quot;-&quot;: wejście standardowe),
                   po jednym w linii, z kropką dziesiętną; albo &quot;Ie;T;U&quot; z
                   przecinkiem dziesiętnym (lub kropką); albo rozdzielone
                   tabulatorami, z liczbami czytanymi jak IE T U. Decyduje
                   pierwszy wiersz albo pierwsza linia &quot;sep=;&quot; (&quot;,&quot;, tabulator).
                   Pola mogą być w cudzysłowie, a wiersz biegnie dalej przez
                   podziały linii w polu w cudzysłowie, najwyżej 16: cudzysłów
                   otwarty dłużej albo do końca pliku odrzuca swój wiersz, który
                   kończy się na linii cudzysłowu. UTF-8 albo UTF-16 ze
                   znacznikiem kolejności bajtów (nie UTF-32); linie kończą się
                   LF, CRLF lub CR. Puste linie, wiersze z samych separatorów,
                   linie zaczynające się od # i pierwszy wiersz &quot;Ie,T,U&quot; są
                   pomijane. Wiersz może mieć do 65536 bajtów. Gdzie
                   separatorem dziesiętnym jest przecinek, kropka przed trzema
                   cyframi (&quot;1.000&quot;) jest odrzucana jako separator tysięcy.
                   Odrzucony wiersz jest zgłaszany z numerem linii, a praca
                   trwa dalej; bajt NUL kończy plik jako nie-tekst
  --sheet PLIK     zapisz też kartę katody do PLIKU: dwie strony A4, jedna pod
                   drugą, w jednym SVG, w języku z --language: wyniki,
                   sprawdzone poziomy, trwałość w funkcji temperatury i włókno;
                   potem włókno przy 85 do 115 % napięcia żarzenia. Wyniki są
                   wypisywane jak bez niej. Zwykły PLIK jest zastępowany
                   dopiero po zapisaniu całej karty, dowiązanie symboliczne
                   nadal do niej prowadzi, potok lub urządzenie są zapisywane
                   na miejscu. &quot;-&quot;: karta na wyjściu standardowym, wyniki na
                   standardowym wyjściu błędów. Nazwa zakończona na .pdf jest
                   odrzucana: PDF zapisuje dravelin --sheet PLIK.pdf
  --operating WIELKOŚĆ
                   voltage lub current: po każdym projekcie jego włókno przy
                   85, 90, 95, 100, 105, 110 i 115 % napięcia żarzenia U albo
                   prądu żarzenia projektu I: U, I, P, temperatura, trwałość,
                   Ier i Ier/P, temperatura ciągła; punkt poza tabelą z
                   książki (2400-2700 K) jest oznaczony *, z jej stałymi
                   przedłużonymi; punkt poza 2250-2900 K jest odrzucany z
                   komunikatem w swoim wierszu, co niczego innego nie odrzuca.
                   Potem opór włókna na zimno R20, jego opór na gorąco, prąd
                   włączenia U/R20 (samo włókno, zimne), jego masa i masa
                   drutu na 200 mm. Punkt, którego końce chłodzone są dłuższe
                   niż włókno, jest oznaczony !
  --points LISTA   z --operating: zamiast tego przy tych napięciach [V] albo
                   prądach [A], czytanych jak IE T U, rozdzielonych &apos;,&apos; (&apos;;&apos;
                   gdzie separatorem dziesiętnym jest przecinek), najwyżej 201
  --range OD:DO:KROK
                   z --operating: od OD do DO procent co KROK, najwyżej 201
                   punktów (domyślnie 85:115:5)
  --wire D         projektuj na drucie handlowym o średnicy D mm (czytanej jak
                   IE T U) zamiast dobierać drut: najgorętsza dozwolona
                   temperatura, której trwałość osiąga T, albo najchłodniejsza
                   z ostrzeżeniem o niedoborze, i długość, która przyjmuje U;
                   IE jest tylko porównywany z Ier. Wyniki, poprzedzone
                   drutem, zawierają też moc żarzenia P; karta sprawdza wtedy
                   poziomy na tym drucie. Nie z --levels. Średnica albo wynik
                   jej projektu, którego nie da się przechować jako liczby
                   pojedynczej precyzji (około 1e39 mm, 1e-27 mm), jest
                   odrzucany jako wyniki poza zakresem
  --temperature MODEL
                   levels (domyślnie): najgorętsza z 2700, 2600, 2500 i 2400 K,
                   która osiąga trwałość, jak w oknie
                   any: najgorętszy pełny kelwin od 2400 do 2700 K, który ją
                   osiąga, ze stałymi interpolowanymi między poziomami; wyniki
                   zawierają też moc żarzenia P
  --format FORMAT  text (domyślnie): opisy w języku z --language, liczby w
                   ustawieniach regionalnych użytkownika
                   csv: wiersz nagłówka, potem wiersz na wynik (RFC 4180)
                   json: JSON Lines, obiekt na wynik, klucze jak w csv
  --language KOD   pl (domyślnie, niezależnie od ustawień regionalnych) lub en:
                   język tekstu, jego ostrzeżeń, karty, tej pomocy oraz błędów
                   wywołania i plików; liczby nadal idą za ustawieniami
                   regionalnymi, csv i json są takie same w obu
  -h, --help       pokaż tę pomoc i zakończ
      --version    pokaż wersję i zakończ
  --               koniec opcji; założenie takie jak -5, które czyta się jako
                   liczbę, jest założeniem nawet przed nim
</source>
        <translation>Options:
  --levels         show each temperature level tried, up to the one kept:
                   temperature, heating power, current, diameter, lifetime
  --solve          find the assumed emission current that makes the calculated
                   emission current equal IE at lifetime T and voltage U; one
                   design per solution, the hottest level first, each with its
                   relative deviation (Ier - IE) / IE; none within 1% is no
                   solution: refused, with the nearest design as information.
                   With --wire D: two entries IE T; the heating voltage at
                   which the wire gives the real emission IE for the lifetime
                   T, at the hottest temperature allowed that lasts, and the
                   length; a wire that lasts at none is refused with the
                   lifetime it reaches. Not with --batch
  --batch FILE     read rows &quot;Ie,T,U&quot; from FILE (&quot;-&quot;: standard input), one per
                   line, dot decimal; or &quot;Ie;T;U&quot; with a decimal comma (or a
                   dot); or tab-separated, with numbers read as IE T U are. The
                   first row decides, or a first line &quot;sep=;&quot; (&quot;,&quot;, a tab).
                   Fields may be quoted, and a row runs on over the line
                   breaks a quoted field holds, 16 at most: a quote open
                   longer, or to the end, refuses its row, which ends at the
                   quote&apos;s line. UTF-8, or UTF-16 with a byte order mark (not
                   UTF-32); lines end in LF, CRLF or CR. Blank lines, rows of
                   separators only, lines starting with # and a first row
                   &quot;Ie,T,U&quot; are skipped. A row may hold up to 65536 bytes.
                   Where the comma is the decimal separator, a dot before three
                   digits (&quot;1.000&quot;) is refused as a thousands separator. A
                   refused row is reported with its line number and the run
                   goes on; a NUL byte ends the file as no text
  --sheet FILE     also write the design sheet to FILE: two A4 pages, one under
                   the other, in one SVG, in the language of --language: the
                   results, the levels tried, the lifetime against the
                   temperature and the filament; then the filament at 85 to
                   115 % of its heating voltage. The results are printed as
                   without it. A regular FILE is replaced only once the sheet
                   is complete, a symbolic link keeps leading to it, a pipe or
                   a device is written in place. &quot;-&quot;: the sheet on standard
                   output, the results on standard error. A name ending in
                   .pdf is refused: the PDF comes from dravelin --sheet FILE.pdf
  --operating QUANTITY
                   voltage or current: after each design, its filament at 85,
                   90, 95, 100, 105, 110 and 115 % of the heating voltage U, or
                   of the design&apos;s heating current I: U, I, P, the temperature,
                   the lifetime, Ier and Ier/P, the temperature continuous;
                   a point beyond the book&apos;s table (2400-2700 K) is marked *,
                   its constants continued; one outside 2250-2900 K is refused
                   with its message in its row, which refuses nothing else.
                   Then the filament&apos;s cold resistance R20, its hot resistance,
                   its switch-on current U/R20 (the filament alone, cold), its
                   mass and its wire&apos;s weight per 200 mm. A point whose cooled
                   ends are longer than the filament is marked !
  --points LIST    with --operating: at these voltages [V] or currents [A]
                   instead, read as IE T U are, separated by &apos;,&apos; (by &apos;;&apos; where
                   the decimal separator is the comma), at most 201
  --range FROM:TO:STEP
                   with --operating: from FROM to TO percent in steps of STEP,
                   at most 201 points (default 85:115:5)
  --wire D         design on a stock wire of D mm (read as IE T U are) instead
                   of sizing the wire: the hottest temperature allowed whose
                   lifetime reaches T, or the coolest with the shortfall
                   warning, and the length that takes U; IE is only compared
                   with Ier. The results, headed by the wire, add the heating
                   power P; the sheet then tries the levels on the wire. Not
                   with --levels. A diameter, or a figure of its design, that a
                   single cannot hold (about 1e39 mm, 1e-27 mm) is refused as
                   results out of range
  --temperature MODEL
                   levels (default): the hottest of 2700, 2600, 2500 and 2400 K
                   that reaches the lifetime, as the window does
                   any: the hottest whole kelvin from 2400 to 2700 K that
                   reaches it, the constants interpolated between the levels;
                   the results add the heating power P
  --format FORMAT  text (default): captions in the language of --language,
                   numbers in the user&apos;s locale
                   csv: a header row, then one row per result (RFC 4180)
                   json: JSON Lines, one object per result, keys as in csv
  --language CODE  pl (default, whatever the locale) or en: the language of the
                   text, its warnings, the sheet, this help and the usage and
                   file errors; numbers keep following the locale, csv and
                   json stay the same in either
  -h, --help       show this help and exit
      --version    show the version and exit
  --               end of the options; an entry such as -5 that reads as a
                   number is taken as an entry even before it
</translation>
    </message>
    <message>
        <source>Kolumny csv i json, liczby z najkrótszymi cyframi, które czytają się dokładnie:
  line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,level,levelExhausted,error
  --solve: to samo, Ie to zakładany prąd emisji, potem deviation
  --levels: line,Ie,T,U,level,Temp,P,I,d,Tteor,kept,error  (d w mm)
  --temperature any, --wire: P [W] po I; z --levels przyjęty projekt jest
  ostatni
  --wire D --solve: jak --solve, U to znalezione napięcie, Ie emisja
  --operating, wiersz na punkt (domyślnie siedem) zamiast wiersza projektu,
  projekt w każdym:
  line,ratio,U,I,P,Temp,Tteor,Ls,Ier,outside,R20,Iinrush,mass,mg200,
  Ie,T,designU,designTteor,designTemp,designI,d,Lk,designLs,designIer,
  level,levelExhausted,error
    liczby podwójnej precyzji punktu: ratio jako ułamek (domyślnie 0.85 do 1.15), Temp
    w K z częścią ułamkową, Tteor w h, Ls w cm, Ier w mA, outside 1 poza
    2400-2700 K, R20 w omach, Iinrush w A, mass w g, mg200 w mg; potem
    wiersz projektu, z jego U, Tteor, Temp, I (i P), Ls i Ier nazwanymi
    design...; odrzucony punkt ma tylko line, ratio, R20, mass, mg200,
    kolumny projektu i error
line to linia wejścia (1 dla IE T U); odrzucony wiersz ma tylko line i error.
</source>
        <translation>csv and json columns, numbers with the shortest digits that read back exactly:
  line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,level,levelExhausted,error
  --solve: the same with Ie holding the assumed emission, then deviation
  --levels: line,Ie,T,U,level,Temp,P,I,d,Tteor,kept,error  (d in mm)
  --temperature any, --wire: P [W] after I; with --levels the design kept
  comes last
  --wire D --solve: as --solve, U the voltage found, Ie the emission
  --operating, a row per point (seven by default) instead of the design&apos;s,
  the design in each:
  line,ratio,U,I,P,Temp,Tteor,Ls,Ier,outside,R20,Iinrush,mass,mg200,
  Ie,T,designU,designTteor,designTemp,designI,d,Lk,designLs,designIer,
  level,levelExhausted,error
    the point&apos;s doubles: ratio a fraction (0.85 to 1.15 by default), Temp
    in K with its fraction, Tteor in h, Ls in cm, Ier in mA, outside 1 beyond
    2400-2700 K, R20 in ohms, Iinrush in A, mass in g, mg200 in mg; then
    the design&apos;s row, its U, Tteor, Temp, I (and P), Ls and Ier named
    design...; a point refused has only line, ratio, R20, mass, mg200,
    the design&apos;s columns and error
line is the input line (1 for IE T U); a refused row has only line and error.
</translation>
    </message>
    <message>
        <source>Kod wyjścia: 0 wyniki zapisane (niedobór trwałości jest tylko ostrzeżeniem),
1 odrzucone założenia lub wiersz, wyniki poza zakresem albo brak rozwiązania
(punkt odrzucony w pracy przez --operating niczego nie odrzuca),
2 błąd wywołania albo niepowodzenie wejścia, wyjścia lub karty.
</source>
        <translation>Exit status: 0 results written (a lifetime shortfall is a warning only),
1 entries or a row refused, results out of range or no solution (a point
refused in service by --operating refuses nothing),
2 usage error, or the input, the output or the sheet failed.
</translation>
    </message>
    <message>
        <source>Więcej informacji: &apos;dravelin-calc --help&apos;.</source>
        <translation>Try &apos;dravelin-calc --help&apos; for more information.</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>opcja %1 wymaga wartości</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>%1 daje %2 punktów, najwyżej %3</source>
        <translation>%1 gives %2 points, at most %3</translation>
    </message>
    <message>
        <source>Na drucie %1 mm: szuka napięcia żarzenia, przy którym drut daje wpisany prąd emisji jako rzeczywisty przez zakładaną trwałość.</source>
        <translation>On the %1 mm wire: finds the heating voltage at which the wire gives the emission current typed as its real emission for the required lifetime.</translation>
    </message>
    <message>
        <source>punkt wpisany: %1, %2 K, %3 h, %4 mA</source>
        <translation>point typed: %1, %2&#xa0;K, %3 h, %4 mA</translation>
    </message>
    <message>
        <source>punkt wpisany</source>
        <translation>point typed</translation>
    </message>
    <message>
        <source>Dodaj punkt przy napięciu żarzenia [V]:</source>
        <translation>Add a point at the heating voltage [V]:</translation>
    </message>
    <message>
        <source>Dodaj punkt przy prądzie żarzenia [A]:</source>
        <translation>Add a point at the heating current [A]:</translation>
    </message>
    <message>
        <source>Dodaj punkt</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>temperatura podpór Ts:</source>
        <translation>support temperature Ts:</translation>
    </message>
    <message>
        <source>materiał:</source>
        <translation>material:</translation>
    </message>
    <message>
        <source>spadek napięcia na końcu dVend:</source>
        <translation>voltage lost per end dVend:</translation>
    </message>
    <message>
        <source>Temperatura podpór musi być liczbą co najmniej 300 K!</source>
        <translation>The supports&apos; temperature must be a number of at least 300 K!</translation>
    </message>
    <message>
        <source>Temperatura podpór musi być niższa od temperatury najgorętszego punktu katody, a gdy jej nie podano, niższa od 1800 K (dla wolframu torowanego od 2000 K)!</source>
        <translation>The supports must be cooler than the filament&apos;s hottest point, and, where none is given, cooler than 1800 K (2000 K for thoriated tungsten)!</translation>
    </message>
    <message>
        <source>Liczba przęseł musi być liczbą całkowitą od 1 do 1000!</source>
        <translation>The number of spans must be a whole number from 1 to 1000!</translation>
    </message>
    <message>
        <source>Liczba żył równoległych musi być liczbą całkowitą od 1 do 1000!</source>
        <translation>The number of strands in parallel must be a whole number from 1 to 1000!</translation>
    </message>
    <message>
        <source>Temperatura najgorętszego punktu musi być pełnym kelwinem od 1800 do 3200 K, a dla wolframu torowanego od 1800 do 2000 K!</source>
        <translation>The hottest point&apos;s temperature must be a whole kelvin from 1800 to 3200 K, and for thoriated tungsten from 1800 to 2000 K!</translation>
    </message>
    <message>
        <source>Bilans cieplny nie daje katody: prąd emisji, trwałość, napięcie żarzenia i średnica drutu muszą być dodatnimi liczbami!</source>
        <translation>The heat balance gives no filament: the emission current, the lifetime, the heating voltage and the wire&apos;s diameter must be positive numbers!</translation>
    </message>
    <message>
        <source>Żadna średnica i długość nie dają tego napięcia żarzenia i prądu emisji: nawet najkrótsze przęsło potrzebuje więcej niż U/N między podporami, bo końce chłodzone zajmują je całe!</source>
        <translation>No diameter and length give this heating voltage and emission current: even the shortest span takes more than U/N between its supports, its cooled ends taking the whole of it!</translation>
    </message>
    <message>
        <source>Należy zwiększyć napięcie żarzenia albo zmniejszyć liczbę przęseł.</source>
        <translation>Raise the heating voltage or use fewer spans.</translation>
    </message>
    <message>
        <source>Najgorętszy punkt katody leżałby poniżej 1800 K, poza zakresem bilansu cieplnego!</source>
        <translation>The filament&apos;s hottest point would lie below 1800 K, outside the heat balance&apos;s range!</translation>
    </message>
    <message>
        <source>Najgorętszy punkt katody leżałby powyżej zakresu bilansu cieplnego: 3200 K, a dla wolframu torowanego 2000 K!</source>
        <translation>The filament&apos;s hottest point would lie above the heat balance&apos;s range: 3200 K, and 2000 K for thoriated tungsten!</translation>
    </message>
    <message>
        <source>Trwałości katody z wolframu torowanego się nie oblicza: wyznacza ją zapas toru w drucie, nie parowanie wolframu.</source>
        <translation>The lifetime of a thoriated tungsten filament is not computed: the thorium held in the wire sets it, not the evaporation of tungsten.</translation>
    </message>
    <message>
        <source>Drut jest zbyt cienki: nawet w 1800 K jego trwałość obliczona (%1 h) jest krótsza od zakładanej!</source>
        <translation>The wire is too thin: even at 1800 K its calculated lifetime (%1 h) is shorter than the required one!</translation>
    </message>
    <message>
        <source>bilans cieplny %1–%2 K: podpory %3 K, przęsła %4, żyły %5, %6</source>
        <translation>heat balance %1–%2 K: supports %3 K, spans %4, strands %5, %6</translation>
    </message>
    <message>
        <source>Bilans cieplny:
  --temperature balance
                   najgorętszy pełny kelwin od 1800 do 3200 K, który osiąga
                   trwałość, z ustalonego bilansu cieplnego wzdłuż drutu
                   (rezystywność i moc promieniowana Jonesa, przewodność
                   cieplna wolframu), przy którym emisja rzeczywista Ier
                   równa się IE. Temp to najgorętszy punkt, w połowie
                   przęsła. Po siedmiu wynikach: moc żarzenia P, temperatura
                   podpór Ts, przęsła N, żyły M, materiał, spadek napięcia
                   na jednym końcu dVend i długość chłodzona jednego końca
                   Lcend
  --supports-at TS temperatura podpór w K, czytana jak IE T U: co najmniej
                   300 i niższa od najgorętszego punktu, a bez --at od 1800
                   (domyślnie 750)
  --spans N        przęsła szeregowo, każde między dwiema podporami (N - 1
                   podpór pośrednich), liczba całkowita od 1 do 1000
                   (domyślnie 1): Lk = N razy przęsło, U = N razy jego
                   napięcie
  --strands M      żyły równolegle, liczba całkowita od 1 do 1000
                   (domyślnie 1): I to prąd wszystkich żył, Lk długość jednej
  --material MATERIAŁ
                   tungsten (domyślnie) albo thoriated: wolfram torowany,
                   projektowany w 2000 K albo w temperaturze z --at od 1800
                   do 2000 K; jego trwałości się nie oblicza, bo wyznacza ją
                   zapas toru: &quot;–&quot; w tekście, puste w csv, null w json
  --at TM          projektuj przy tej temperaturze najgorętszego punktu,
                   pełnym kelwinie od 1800 do 3200 K (thoriated od 1800 do
                   2000 K), zamiast najgorętszej, która osiąga trwałość; ta
                   jest podana
Te pięć opcji wymaga --temperature balance; wartość spoza zakresu jest błędem
wywołania. Łączą się z --levels (sprawdzone temperatury od zgrubnych do
dokładnych, z trwałością i tym, czy wystarcza, przyjęta ostatnia), --solve
(bez --wire zakładany prąd emisji to IE), --wire D (średnica dana: temperatura
z trwałości, długość z U; z --solve napięcie, przy którym Ier równa się IE),
--batch, --operating (najgorętszy punkt z bilansu; punkt poza 1800-3200 K,
dla thoriated 1800-2000 K, jest odrzucany, nigdy ekstrapolowany), --sheet i
--language. Projekt, którego bilans nie daje (żadne d i L nie dają U i IE,
gdy końce chłodzone zajmują całe przęsło), jest odrzucany z przyczyną.
Kolumny csv i json:
  line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,P,Tsupport,spans,strands,material,
  dVend,Lcend,levelExhausted,error
    d w mm, Lk w cm na żyłę, I prąd wszystkich żył w A, dVend w V, Lcend w
    cm; --solve: potem deviation; --levels: line,Ie,T,U,Temp,Tteor,lasts,
    kept,error; --operating: kolumny punktu, potem te, z designU, designTteor,
    designTemp, designI, designLs, designIer i designP
</source>
        <translation>Heat balance:
  --temperature balance
                   the hottest whole kelvin from 1800 to 3200 K that reaches
                   the lifetime, from the steady heat balance along the wire
                   (Jones&apos;s resistivity and radiated power, tungsten&apos;s thermal
                   conductivity), at which the real emission Ier equals IE.
                   Temp is the hottest point, at mid-span. After the seven
                   results: the heating power P, the support temperature Ts,
                   the spans N, the strands M, the material, the voltage lost
                   at each end dVend and the length cooled at each end Lcend
  --supports-at TS the supports&apos; temperature in K, read as IE T U are: at
                   least 300 and below the hottest point, and without --at
                   below 1800 (default 750)
  --spans N        spans in series, each between two supports (N - 1
                   intermediate supports), a whole number from 1 to 1000
                   (default 1): Lk = N times the span, U = N times its
                   voltage
  --strands M      strands in parallel, a whole number from 1 to 1000
                   (default 1): I is the current of all strands, Lk one&apos;s length
  --material MATERIAL
                   tungsten (default) or thoriated: thoriated tungsten,
                   designed at 2000 K or at the temperature of --at from 1800
                   to 2000 K; its lifetime is not computed, as its thorium
                   supply sets it: &quot;–&quot; in the text, empty in csv, null in json
  --at TM          design at this hottest-point temperature, a whole kelvin
                   from 1800 to 3200 K (thoriated from 1800 to 2000 K),
                   instead of the hottest that reaches the lifetime; that
                   lifetime is given
These five options need --temperature balance; a value out of its range is a
usage error. They combine with --levels (the temperatures tried, coarse to
fine, with their lifetime and whether it lasts, the one kept last), --solve
(without --wire the assumed emission is IE itself), --wire D (the diameter
given: the temperature from the lifetime, the length from U; with --solve the
voltage at which Ier equals IE), --batch, --operating (the hottest point from
the balance; a point outside 1800-3200 K, for thoriated 1800-2000 K, is
refused, never extrapolated), --sheet and --language. A design the balance
cannot make (no d and L give U and IE, where the cooled ends take the whole
span) is refused with the cause.
csv and json columns:
  line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,P,Tsupport,spans,strands,material,
  dVend,Lcend,levelExhausted,error
    d in mm, Lk in cm per strand, I the current of all strands in A, dVend in
    V, Lcend in cm; --solve: then deviation; --levels: line,Ie,T,U,Temp,Tteor,
    lasts,kept,error; --operating: the point&apos;s columns, then these, with
    designU, designTteor, designTemp, designI, designLs, designIer and designP
</translation>
    </message>
    <message>
        <source>podpory %1 K</source>
        <translation>supports %1 K</translation>
    </message>
    <message>
        <source>przęsła %1</source>
        <translation>spans %1</translation>
    </message>
    <message>
        <source>żyły %1</source>
        <translation>strands %1</translation>
    </message>
    <message>
        <source>najgorętszy punkt %1 K</source>
        <translation>hottest point %1 K</translation>
    </message>
    <message>
        <source>Temperatura wzdłuż włókna</source>
        <translation>Temperature along the filament</translation>
    </message>
    <message>
        <source>Trwałość a temperatura najgorętszego punktu</source>
        <translation>Lifetime against the hottest point&apos;s temperature</translation>
    </message>
    <message>
        <source>temperatura najgorętszego punktu [K]</source>
        <translation>hottest point&apos;s temperature [K]</translation>
    </message>
    <message>
        <source>bilans cieplny</source>
        <translation>heat balance</translation>
    </message>
    <message>
        <source>temperatury próbowane</source>
        <translation>temperatures tried</translation>
    </message>
    <message>
        <source>poziomy z tablicy</source>
        <translation>table levels</translation>
    </message>
    <message>
        <source>poziomy z tablicy %1–%2 K</source>
        <translation>the table&apos;s levels, %1–%2 K</translation>
    </message>
    <message>
        <source>Projekt: Ie = %1 mA, T = %2 h, U = %3 V; d = %4 mm, Lk = %5 cm</source>
        <translation>Design: Ie = %1 mA, T = %2 h, U = %3 V; d = %4 mm, Lk = %5 cm</translation>
    </message>
    <message>
        <source>najgorętsza trwała</source>
        <translation>hottest that lasts</translation>
    </message>
    <message>
        <source>Bez podanej temperatury: najgorętszy pełny kelwin, w którym katoda wytrzymuje zakładaną trwałość; dla wolframu torowanego 2000 K.</source>
        <translation>With no temperature given: the hottest whole kelvin at which the cathode lasts the required lifetime; for thoriated tungsten 2000&#xa0;K.</translation>
    </message>
    <message>
        <source>Ustawienia bilansu cieplnego obowiązują do zamknięcia programu: nie udało się ich zapamiętać na następne uruchomienie: %1</source>
        <translation>The heat balance settings hold until the program is closed: they could not be kept for the next start: %1</translation>
    </message>
    <message>
        <source> – bilans cieplny</source>
        <translation> – heat balance</translation>
    </message>
    <message>
        <source>Bilans cieplny: temperatura najgorętszego punktu, w połowie przęsła.</source>
        <translation>Heat balance: the temperature of the hottest point, mid-span.</translation>
    </message>
    <message>
        <source>Bilans cieplny: emisja scałkowana wzdłuż włókna, od podpory do podpory, z końcami chłodzonymi.</source>
        <translation>Heat balance: the emission integrated along the filament, from support to support, cooled ends included.</translation>
    </message>
    <message>
        <source>Użycie: dravelin [--language pl|en] [opcje Qt]
        dravelin --sheet PLIK.pdf|PLIK.svg|- [--temperature levels|any|balance] [opcje bilansu] [--wire D] [--language pl|en] IE T U
</source>
        <translation>Usage: dravelin [--language pl|en] [Qt options]
       dravelin --sheet FILE.pdf|FILE.svg|- [--temperature levels|any|balance] [balance options] [--wire D] [--language pl|en] IE T U
</translation>
    </message>
    <message>
        <source>Użycie: dravelin [--language pl|en] [opcje Qt]
        dravelin --sheet PLIK [--temperature levels|any|balance] [opcje bilansu]
                 [--wire D] [--language pl|en] IE T U
        dravelin --help | --version

Projektuje bezpośrednio żarzoną katodę wolframową lampy elektronowej. Bez opcji
otwiera okno programu.

  --sheet PLIK         zapisuje kartę katody dla prądu emisji IE [mA], trwałości
                       T [h] i napięcia żarzenia U [V], nie otwierając okna: PDF,
                       a SVG dla nazwy kończącej się na .svg; „-”: PDF na
                       standardowe wyjście
  --temperature MODEL  levels: poziomy 2700, 2600, 2500 i 2400 K (domyślnie);
                       any: dowolna temperatura od 2400 do 2700 K;
                       balance: bilans cieplny wzdłuż drutu, 1800 do 3200 K
  opcje bilansu        z --temperature balance, jak w dravelin-calc:
                       --supports-at TS (temperatura podpór w K, domyślnie 750),
                       --spans N i --strands M (od 1 do 1000, domyślnie 1),
                       --material tungsten|thoriated, --at TM (najgorętszy punkt
                       w K zamiast najgorętszego trwałego)
  --wire D             projektuje na drucie handlowym o średnicy D mm
  --language KOD       pl albo en: język okna albo karty na to jedno uruchomienie
                       (bez niej okno mówi językiem wybranym w jego menu)
  --help               wypisuje tę pomoc
  --version            wypisuje wersję programu

Wartości czyta się jak pola okna, w liczbach ustawień regionalnych (LC_NUMERIC).
Opcje Qt, takie jak -platform NAZWA czy -style NAZWA, trafiają do Qt.

Kod wyjścia --sheet: 0 karta zapisana (niedotrzymana trwałość to tylko ostrzeżenie),
1 wartości odrzucone, 2 błąd wywołania albo karty nie udało się zapisać.
</source>
        <translation>Usage: dravelin [--language pl|en] [Qt options]
       dravelin --sheet FILE [--temperature levels|any|balance] [balance options]
                [--wire D] [--language pl|en] IE T U
       dravelin --help | --version

Designs the directly heated tungsten filament of an electron tube. Without options
it opens the window.

  --sheet FILE         writes the design sheet for the emission current IE [mA], the
                       lifetime T [h] and the heating voltage U [V] without opening
                       the window: a PDF, SVG for a name ending in .svg; &quot;-&quot;: the
                       PDF on standard output
  --temperature MODEL  levels: the levels 2700, 2600, 2500 and 2400 K (the default);
                       any: any temperature from 2400 to 2700 K;
                       balance: the heat balance along the wire, 1800 to 3200 K
  balance options      with --temperature balance, as dravelin-calc takes them:
                       --supports-at TS (the supports&apos; temperature in K, default 750),
                       --spans N and --strands M (from 1 to 1000, default 1),
                       --material tungsten|thoriated, --at TM (the hottest point in
                       K instead of the hottest that lasts)
  --wire D             designs on a stock wire of diameter D mm
  --language CODE      pl or en: the language of the window or the sheet for this run
                       (without it the window speaks the language chosen in its menu)
  --help               shows this help
  --version            shows the program&apos;s version

The entries are read as the window&apos;s fields read them, in the locale&apos;s numbers
(LC_NUMERIC). Qt&apos;s options, such as -platform NAME or -style NAME, go to Qt.

Exit status of --sheet: 0 the sheet was written (a lifetime shortfall is a warning
only), 1 entries refused, 2 a usage error or the sheet could not be written.
</translation>
    </message>
    <message>
        <source>Bilans cieplny projektuje na rzeczywisty prąd emisji: obliczony równa się wpisanemu, więc dopasowanie tylko wpisuje wymagany prąd emisji z powrotem w pole.</source>
        <translation>The heat balance designs for the real emission current: the calculated one equals the one typed, so matching only writes the required emission current back into its field.</translation>
    </message>
</context>
</TS>
