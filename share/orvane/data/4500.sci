La formule topologique d'un alcool est donnée
ci-contre.

On numérote la chaîne carbonée la plus longue de façon
que le carbone portant le groupe hydroxyle ait le plus
petit numéro possible.

Quel est le nom de cet alcool ?


Le butan-2-ol a pour formule semi-développée :
CH3 - CH(OH) - CH2 - CH3

Le carbone fonctionnel, qui porte le groupe -OH, est
lié à deux autres atomes de carbone.

Le butan-2-ol est un alcool :



On réalise l'oxydation ménagée du butan-2-ol par une
solution acidifiée de permanganate de potassium en
excès.

Quel produit organique obtient-on ?





Un composé organique oxygéné A donne un précipité jaune
orangé avec la 2,4-dinitrophénylhydrazine (DNPH).

En revanche, chauffé avec la liqueur de Fehling, il
ne donne aucun précipité rouge brique.

À quelle famille le composé A appartient-il ?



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

Le groupe caractéristique entouré comporte un atome
d'azote lié directement au carbone d'un groupe C=O.

À quelle famille cette molécule appartient-elle ?



Chacun des quatre hydrocarbures suivants a une chaîne
carbonée linéaire, cyclique ou ramifiée.

Lequel possède une chaîne carbonée ramifiée ?






Un acide carboxylique a pour formule semi-développée :
CH3 - CH2 - COOH

Sa chaîne carbonée compte trois atomes de carbone, en
comptant celui du groupe carboxyle.

Quel est son nom ?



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






le butanal
l'acide butanoïque
la butanone
aucun produit






les aldéhydes
les alcools
les acides
les cétones






2
3
4
7






C4H10O
C3H6O2
C5H12
C4H8O






amine
amide
ester
cétone






pentane
hexane
cyclohexane
2-méthylbutane






acide propanoïque
acide éthanoïque
propanal
propan-1-ol






rapide et totale
lente et limitée
rapide et limitée
lente et totale





