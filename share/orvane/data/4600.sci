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



On chauffe au bain-marie un tube contenant une solution
de glucose et de la liqueur de Fehling, bleue (ions
Cu2+ complexés). Le glucose, sucre réducteur, réduit
les ions Cu2+ en oxyde de cuivre(I) Cu2O.

De quelle couleur est le précipité formé ?




Le pouvoir sucrant de l'aspartame est 200 : à masse
égale, il sucre 200 fois plus que le saccharose.

Quelle masse d'aspartame donne la même saveur sucrée
que 10 g de saccharose ?





La dose journalière admissible (DJA) de l'aspartame est
de 40 mg par kilogramme de masse corporelle et par jour.
Une canette de soda « light » en contient 200 mg.

Combien de canettes une personne de 60 kg peut-elle
boire au plus par jour sans dépasser la DJA ?




Un soda contient 34,2 g de saccharose par litre.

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
glucose et galactose
glucose et fructose
amidon et glucose






aldéhyde
cétone
acide carboxylique
ester






bleu
blanc
noir
rouge brique






2,0 kg
50 mg
5,0 mg
0,50 g






12 canettes
2 canettes
40 canettes
120 canettes






0,19 mol/L
10 mol/L
1,0 mol/L
0,10 mol/L






36 g/L
50 g/L
100 g/L
1036 g/L






la même molécule
des isomères
des polymères
jml






23 g
92 g
46 g
90 g





