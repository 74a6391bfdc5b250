Le D-glucose et le D-galactose ont la même formule
semi-développée : HOCH2-(CHOH)4-CHO. Leurs molécules
ne diffèrent que par la disposition dans l'espace des
groupes liés à un seul de leurs atomes de carbone
asymétriques.

Le D-glucose et le D-galactose sont :



Le saccharose C12H22O11 est le sucre de table.
En milieu acide et à chaud, il subit une hydrolyse :
C12H22O11 + H2O -> C6H12O6 + C6H12O6

Quels sont les sucres obtenus ?





La forme linéaire (ouverte) du D-glucose est
représentée ci-contre en projection de Fischer.
Ses atomes de carbone sont numérotés de 1 (groupe
-CHO, en haut) à 6 (groupe -CH2OH, en bas).
Une molécule à n atomes de carbone asymétriques,
sans symétrie interne, a 2^n stéréoisomères.

Combien de stéréoisomères la forme linéaire du
glucose a-t-elle (D-glucose compris) ?

Pour contrôler un soluté glucosé de perfusion, on le
dilue 10 fois, puis on chauffe 10,0 mL de la solution
diluée avec un excès de liqueur de Fehling. On recueille
40 mg d'oxyde de cuivre(I) Cu2O, rouge brique :
R-CHO + 2 Cu2+ + 5 HO- -> R-COO- + Cu2O + 3 H2O
M(Cu2O) = 143 g/mol ; M(glucose) = 180 g/mol.
Quelle est la concentration massique en glucose
du soluté ?


Le sorbitol (E420), un édulcorant, est obtenu en
faisant réagir la forme linéaire du glucose avec le
dihydrogène, en présence d'un catalyseur :
HOCH2-(CHOH)4-CHO + H2 -> HOCH2-(CHOH)4-CH2OH

À quelle catégorie de réactions cette transformation
appartient-elle ?



L'aspartame (M = 294 g/mol) est l'ester méthylique
d'un dipeptide : son groupe -COO-CH3 vient de la
phénylalanine. Une canette de soda « light » en
contient 180 mg.
Dans l'intestin, ses liaisons ester et amide sont
hydrolysées.
Données : M(H) = 1,0 ; M(C) = 12 ; M(O) = 16 g/mol.
Quelle masse d'alcool cette hydrolyse libère-t-elle ?


La saccharine, édulcorant de certains sodas, est un
acide faible noté HSac : pKa(HSac / Sac-) = 1,6 à 25 °C.
Un soda qui en contient a un pH égal à 3,0.

Quel pourcentage de la saccharine de ce soda est sous
la forme acide HSac ?




On a mesuré la masse volumique de solutions de
saccharose de concentrations massiques connues : la
courbe d'étalonnage est donnée ci-contre.

Un sirop de sucre est dilué 5 fois ; la solution
obtenue a une masse volumique de 1036 g/L.
Quelle est la concentration massique en saccharose
du sirop ?


Le glucose et le fructose ont la même formule brute
C6H12O6. Le glucose possède un groupe aldéhyde, le
fructose un groupe cétone.

Le glucose et le fructose sont :





Un moût de raisin contient 180 g/L de sucres, assimilés
à du glucose, que les levures transforment totalement :
C6H12O6 -> 2 C2H6O + 2 CO2
On admet que le volume du liquide ne change pas.
Données : M(glucose) = 180 g/mol ; M(éthanol) = 46 g/mol ;
masse volumique de l'éthanol : 0,79 g/mL.
Quel est le degré alcoolique du vin obtenu (volume
d'éthanol pur, en mL, dans 100 mL de vin) ?



diastéréoisomères
énantiomères
isomères de fonction
identiques






deux glucoses
glucose et maltose
glucose et fructose
amidon et glucose






32
16
64
24






5,0 g/L
25 g/L
5,0.10^2 g/L
50 g/L






une substitution
une élimination
une hydrolyse
une addition






28,2 mg
10,4 mg
39,2 mg
19,6 mg






3,8 %
20 %
4,0 %
96 %






100 g/L
20 g/L
500 g/L
190 g/L






des isomères de fonction
une seule et même espèce
des énantiomères
des isomères de chaîne






5,8°
11,6°
9,2°
7,3°





