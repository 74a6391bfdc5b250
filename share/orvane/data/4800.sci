Une solution d'acide éthanoïque à 1,0.10^-2 mol/L a une
conductivité sigma = 16 mS/m à 25 °C.
lambda(H3O+) = 35,0 mS.m²/mol ;
lambda(CH3COO-) = 4,1 mS.m²/mol.
On néglige les ions HO-.

Quelle est la concentration en ions H3O+ ?



Dans une solution d'acide éthanoïque de concentration
apportée C = 1,0.10^-2 mol/L, on mesure à l'équilibre :
[H3O+] = [CH3COO-] = 4,1.10^-4 mol/L.

Quelle est la valeur de la constante d'acidité Ka du
couple CH3COOH / CH3COO- ?




La courbe ci-contre est celle du titrage de 20,0 mL
d'ammoniac par l'acide chlorhydrique à 0,10 mol/L.
Zones de virage : hélianthine 3,1 - 4,4 ; rouge de
méthyle 4,2 - 6,2 ; BBT 6,0 - 7,6 ; phénolphtaléine
8,2 - 10.
Quel indicateur a une zone de virage contenant le pH
à l'équivalence ?



On ajoute quelques gouttes d'acide sulfurique, qui joue
le rôle de catalyseur, à un mélange équimolaire d'acide
éthanoïque et d'éthanol.

Par rapport au même mélange sans catalyseur, qu'est-ce
qui est modifié ?




On titre V = 10,0 mL d'une solution de diiode par le
thiosulfate de sodium à 0,100 mol/L, en présence
d'empois d'amidon : I2 + 2 S2O3 2- -> 2 I- + S4O6 2-

La décoloration a lieu pour VE = 8,0 mL.
Quelle est la concentration du diiode ?




L'oléine est le triester du glycérol et de l'acide
oléique (M = 884 g/mol). Sa saponification s'écrit :
oléine + 3 HO- -> glycérol + 3 ions oléate

Donnée : M(NaOH) = 40 g/mol.
Quelle masse de soude faut-il, au minimum, pour
saponifier 88,4 g d'oléine ?



On mélange des solutions pour obtenir initialement
[CH3COOH] = [NH3] = [CH3COO-] = [NH4+] = 0,010 mol/L.
Réaction : CH3COOH + NH3 = CH3COO- + NH4+
de constante d'équilibre K = 10^4,4.

Dans quel sens le système évolue-t-il ?




Une pile débite un courant d'intensité I = 50 mA
pendant une durée de 10 h.

Donnée : F = 96 500 C/mol.

Quelle quantité de matière d'électrons a-t-elle
fait circuler ?



Le spectre d'absorption d'une solution de permanganate
de potassium est donné ci-contre.

On veut suivre sa concentration par spectrophotométrie
avec la meilleure sensibilité.
À quelle longueur d'onde règle-t-on l'appareil ?




La constante de l'équilibre d'estérification
acide éthanoïque + éthanol = éthanoate d'éthyle + eau
vaut K = 4,0 à 25 °C.

Quelle est la constante de l'équilibre d'hydrolyse
de l'éthanoate d'éthyle ?





4,1.10^-4 mol/L
4,1.10^-1 mol/L
4,6.10^-4 mol/L
1,0.10^-2 mol/L






1,7.10^-7
4,1.10^-2
1,8.10^-5
5,7.10^4






hélianthine
rouge de méthyle
BBT
phénolphtaléine






la vitesse seulement
l'état final
la constante K
l'avancement final






0,080 mol/L
0,16 mol/L
0,020 mol/L
0,040 mol/L






4,0 g
12 g
40 g
1,2 g






sens direct
sens inverse
pas d'évolution
jml






1,9.10^-5 mol
5,2.10^-3 mol
1,9.10^-2 mol
0,50 mol






400 nm
700 nm
350 nm
530 nm






4,0
- 4,0
0,25
16





