<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>projekt, 100 %: %1 K, %2 h, %3 mA</source>
        <translation>design, 100 %: %1&#xa0;K, %2 h, %3 mA</translation>
    </message>
    <message>
        <source>Napięcie żarzenia od 85 do 115 % projektu</source>
        <translation>Heating voltage at 85–115 % of the design value</translation>
    </message>
    <message>
        <source>Projekt: Ie = %1 mA, T = %2 h, U = %3 V; d = %4 mm, Lk = %5 cm</source>
        <translation>Design: Ie = %1 mA, T = %2 h, U = %3 V; d = %4 mm, Lk = %5 cm</translation>
    </message>
    <message>
        <source>Trwałość i prąd emisji a napięcie żarzenia</source>
        <translation>Lifetime and emission current against heating voltage</translation>
    </message>
    <message>
        <source>prąd żarzenia I/In [%], pod nim I [A]</source>
        <translation>heating current I/In [%], I [A] below it</translation>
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
        <source>Dodaj punkt</source>
        <translation>Add point</translation>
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
</context>
</TS>
