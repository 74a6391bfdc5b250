Un atome de carbone est dit asymétrique (on le note C*)
lorsqu'il est tétraédrique, c'est-à-dire engagé dans
quatre liaisons simples, et qu'il est lié à quatre
atomes ou groupes d'atomes :






On considère le 3-chlorobutan-2-ol, de formule
semi-développée :

CH3 - CHOH - CHCl - CH3

Combien d'atomes de carbone asymétriques (C*)
cette molécule possède-t-elle ?



La carvone existe sous la forme de deux stéréoisomères
de configuration : l'un sent la menthe verte, l'autre
le carvi. Sa molécule possède un seul atome de
carbone asymétrique.

Que sont ces deux stéréoisomères l'un pour l'autre ?




La figure ci-contre représente une molécule de formule
brute C4H8. Les deux atomes de carbone centraux sont
liés par une double liaison, autour de laquelle aucune
rotation n'est possible.

Quel est le nom de cette molécule ?




Sous la pression atmosphérique, le (Z)-but-2-ène bout
à 3,7 °C et le (E)-but-2-ène à 0,9 °C.

Que sont ces deux molécules l'une pour l'autre ?






L'isoleucine est un acide aminé de formule
semi-développée :

CH3 - CH2 - CH(CH3) - CH(NH2) - COOH

Aucune de ses configurations n'est superposable à son
image dans un miroir. Combien de stéréoisomères de
configuration l'isoleucine possède-t-elle ?


La figure ci-contre est la projection de Newman d'une
molécule d'éthane CH3-CH3, vue dans l'axe de la liaison
C-C : les liaisons du carbone avant partent du centre,
celles du carbone arrière partent du cercle.

De quel angle minimal faut-il faire tourner le carbone
arrière autour de la liaison C-C pour obtenir une
conformation éclipsée ?


La figure ci-contre représente en perspective de Cram
la molécule CHFClBr. Les liaisons C-H et C-Cl sont
dessinées en traits simples, la liaison C-F en traits
hachurés et la liaison C-Br en triangle plein.

Par rapport au plan de la feuille, la liaison C-Br
pointe :



Une molécule est chirale lorsqu'elle n'est pas
superposable à son image dans un miroir plan. C'est
le cas de toute molécule qui possède un seul
atome de carbone asymétrique.

Laquelle de ces molécules est chirale ?




Deux énantiomères ont les mêmes températures de
fusion et d'ébullition, mais ils dévient en sens
contraires la lumière polarisée et ont souvent des
effets différents sur l'organisme (odeur, goût, action
d'un médicament).

Un mélange racémique est un mélange de :




tous identiques
dont deux identiques
dont trois identiques
tous différents






2
1
0
4






des diastéréoisomères
des énantiomères
des conformères
des isomères Z et E






(E)-but-2-ène
(Z)-but-2-ène
but-1-ène
2-méthylpropène






des isomères de position
des diastéréoisomères
des énantiomères
jml






4
2
8
3






120°
60°
180°
0°






dans le plan
en arrière du plan
en avant du plan
jml






CH3-CHOH-CH3
CH3-CHOH-C2H5
CH2OH-CHOH-CH2OH
CH3-CH2-COOH






deux énantiomères en quantités égales
deux énantiomères en quantités quelconques
jml
jml





