Le glucose est le sucre du raisin et du miel.
Sa formule brute est C6H12O6.

Données : M(C) = 12,0 g/mol ; M(H) = 1,0 g/mol ;
M(O) = 16,0 g/mol.

Quelle est la masse molaire du glucose ?



Le saccharose C12H22O11 est le sucre de table.
En milieu acide et à chaud, il subit une hydrolyse :
C12H22O11 + H2O -> C6H12O6 + C6H12O6

Quels sont les deux sucres obtenus ?





La forme linéaire (ouverte) de la molécule de glucose
est représentée ci-contre.

Outre ses cinq groupes hydroxyle -OH, elle possède un
groupe caractéristique en bout de chaîne.

De quelle famille ce groupe est-il caractéristique ?



On chauffe 0,90 g de glucose (M = 180 g/mol) avec un
excès de liqueur de Fehling. Son groupe aldéhyde réduit
les ions Cu2+ en oxyde de cuivre(I), rouge brique :
R-CHO + 2 Cu2+ + 5 HO- -> R-COO- + Cu2O + 3 H2O
Donnée : M(Cu2O) = 143 g/mol.

Quelle masse d'oxyde de cuivre(I) obtient-on au plus ?



Le pouvoir sucrant de l'aspartame est 200 : à masse
égale, il sucre 200 fois plus que le saccharose.

Quelle masse d'aspartame donne la même saveur sucrée
que 10 g de saccharose ?





La dose journalière admissible (DJA) de l'aspartame est
de 40 mg par kilogramme de masse corporelle et par jour.
Une canette de soda « light » en contient 200 mg.

Combien de canettes une personne de 60 kg peut-elle
boire au plus par jour sans dépasser la DJA ?




Une canette de 33,0 cL de soda contient 11,3 g de
saccharose C12H22O11.

Donnée : M(saccharose) = 342 g/mol.

Quelle est la concentration molaire en saccharose de
ce soda ?



On a mesuré la masse volumique de solutions de
saccharose de concentrations massiques connues : la
courbe d'étalonnage est donnée ci-contre.

Un sirop dilué a une masse volumique de 1036 g/L.
Quelle est sa concentration massique en saccharose ?




Le glucose et le fructose ont la même formule brute
C6H12O6. Le glucose possède un groupe aldéhyde, le
fructose un groupe cétone.

Le glucose et le fructose sont :





La fermentation alcoolique du glucose par les levures
a pour équation : C6H12O6 -> 2 C2H6O + 2 CO2

Données : M(glucose) = 180 g/mol ;
M(éthanol) = 46 g/mol.
Quelle masse d'éthanol obtient-on au plus avec 90 g
de glucose ?




342 g/mol
180 g/mol
29 g/mol
168 g/mol






deux glucoses
glucose et maltose
glucose et fructose
amidon et glucose






aldéhyde
cétone
acide carboxylique
ester






1,4 g
0,36 g
0,90 g
0,72 g






2,0 kg
50 mg
5,0 mg
0,50 g






12 canettes
2 canettes
40 canettes
120 canettes






0,100 mol/L
3,30.10^-2 mol/L
1,00.10^-3 mol/L
10,0 mol/L






36 g/L
50 g/L
100 g/L
1036 g/L






une seule et même espèce
des isomères de fonction
des énantiomères
des isomères de chaîne






23 g
92 g
46 g
90 g





