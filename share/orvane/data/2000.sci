Un atome de carbone est dit asymétrique (on le note C*)
lorsqu'il est tétraédrique, c'est-à-dire engagé dans
quatre liaisons simples, et qu'il est lié à quatre
atomes ou groupes d'atomes :






L'hex-4-ène-2,3-diol a pour formule
semi-développée :

CH3 - CHOH - CHOH - CH = CH - CH3

Combien de stéréoisomères de configuration
cette molécule possède-t-elle ?



La carvone existe sous la forme de deux stéréoisomères
de configuration : l'un sent la menthe verte, l'autre
le carvi. Sa molécule possède un seul atome de
carbone asymétrique. Sous la pression atmosphérique,
la carvone à odeur de carvi bout à 231 °C.

À quelle température bout la carvone à odeur de
menthe verte ?


La figure ci-contre représente une molécule de formule
brute C5H10. Les deux atomes de carbone centraux sont
liés par une double liaison, autour de laquelle aucune
rotation n'est possible.

Quel est le nom de cette molécule ?




Sous la pression atmosphérique, le (Z)-but-2-ène bout
à 3,7 °C et le (E)-but-2-ène à 0,9 °C.

Que sont ces deux molécules l'une pour l'autre ?






L'isoleucine est un acide aminé de formule
semi-développée :

CH3 - CH2 - CH(CH3) - CH(NH2) - COOH

L'une de ses configurations est l'isoleucine naturelle.
Combien des autres stéréoisomères de configuration
sont des diastéréoisomères de l'isoleucine naturelle ?


La figure ci-contre est la projection de Newman d'une
molécule d'éthane CH3-CH3, vue dans l'axe de la liaison
C-C : les liaisons du carbone avant partent du centre,
celles du carbone arrière partent du cercle.

De quel angle minimal faut-il faire tourner le carbone
arrière autour de la liaison C-C pour obtenir une
conformation éclipsée ?


La figure ci-contre représente en perspective de Cram
la molécule CHFClBr (triangle plein : liaison en avant
du plan ; traits hachurés : liaison en arrière).

On échange, sur le dessin, les places des atomes F
et Br. La molécule représentée est alors :




Une molécule est chirale lorsqu'elle n'est pas
superposable à son image dans un miroir plan. C'est
le cas de toute molécule qui possède un seul
atome de carbone asymétrique.

Laquelle de ces molécules est chirale ?




Un mélange racémique est un mélange de deux
énantiomères en quantités égales.

L'ibuprofène, médicament contre la douleur, est vendu
sous forme racémique ; seul l'un de ses deux
énantiomères est actif. Un comprimé contient 400 mg
d'ibuprofène. Quelle masse d'énantiomère actif
contient-il ?



identiques entre eux
dont deux identiques
dont trois identiques
tous différents






8
4
6
3






plus de 231 °C
231 °C aussi
moins de 231 °C
on ne peut le dire






(Z)-pent-2-ène
(E)-pent-2-ène
(E)-pent-3-ène
(Z)-pent-3-ène






des isomères de position
des diastéréoisomères
des énantiomères
des conformères






2
3
1
4






120°
60°
180°
90°






la même espèce
un conformère
son énantiomère
un diastéréoisomère






CH3-CHOH-CH3
CH3-CHOH-C2H5
CH2OH-CHOH-CH2OH
CH3-CH2-COOH






200 mg
400 mg
100 mg
jml





