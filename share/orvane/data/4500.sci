La formule topologique d'un alcool est donnée
ci-contre.

On numérote la chaîne carbonée la plus longue de façon
que le carbone portant le groupe hydroxyle ait le plus
petit numéro possible.

Quel est le nom de cet alcool ?


Le 2-méthylbutan-2-ol a pour formule semi-développée :
CH3 - C(CH3)(OH) - CH2 - CH3

La classe d'un alcool dépend du nombre d'atomes de
carbone liés au carbone qui porte le groupe -OH.

Le 2-méthylbutan-2-ol est un alcool :



L'oxydation ménagée d'un alcool A de formule C4H10O
par le permanganate acidifié en excès donne un
composé B. B donne un précipité jaune orangé avec la
2,4-DNPH, mais ne réagit pas avec la liqueur de Fehling.

Quel est l'alcool A ?




Deux flacons sans étiquette contiennent l'un du
propanal, l'autre de la propanone. Les deux donnent
un précipité jaune orangé avec la 2,4-DNPH.

Quel réactif permet de les distinguer ?





On cherche tous les alcools de formule brute C4H10O
(chaînes linéaires et ramifiées, sans tenir compte de
la stéréoisomérie).

Combien en existe-t-il ?





Un composé de formule CxHyOz a une masse molaire
M = 74 g/mol. L'analyse donne, en masse :
64,9 % de carbone et 13,5 % d'hydrogène.

Données : M(C) = 12 g/mol ; M(H) = 1,0 g/mol ;
M(O) = 16 g/mol.
Quelle est sa formule brute ?



La formule semi-développée d'une molécule est donnée
ci-contre.

À quelle famille cette molécule appartient-elle,
d'après son groupe caractéristique (entouré) ?





Le pentane C5H12 a une chaîne carbonée linéaire.

Lequel des hydrocarbures suivants est un isomère du
pentane à chaîne carbonée ramifiée ?






L'arôme d'ananas est dû au butanoate d'éthyle, de
formule semi-développée :
CH3 - CH2 - CH2 - COO - CH2 - CH3

Lequel de ces esters est un isomère du butanoate
d'éthyle ?




On mélange un acide carboxylique et un alcool, à
température ambiante et sans catalyseur :
acide + alcool = ester + eau

Quelles sont les caractéristiques de cette réaction
d'estérification ?





3-méthylbutan-2-ol
2-méthylbutan-3-ol
pentan-2-ol
3-méthylbutan-1-ol






primaire
secondaire
tertiaire
jml






le butan-1-ol
le butan-2-ol
le 2-méthylpropan-2-ol
le 2-méthylpropan-1-ol






la liqueur de Fehling
le sulfate de cuivre
l'eau de brome
le papier pH






5
7
4
8






C4H10O
C3H6O2
C5H12
C4H8O






amine
amide
ester
cétone






2-méthylpentane
cyclopentane
2-méthylbutane
hexane






butanoate de méthyle
pentanoate de propyle
butanoate de propyle
éthanoate de butyle






rapide et totale
rapide et limitée
lente et totale
lente et limitée





