La molécule ci-contre est responsable de l'odeur
de banane ; on l'utilise comme arôme et dans
certains parfums.

À quelle famille de composés organiques
appartient-elle ?




Un ester a pour formule semi-développée :

CH3 - CH2 - COO - CH3

Il est obtenu à partir d'un acide carboxylique et
d'un alcool. Quel est son nom ?




Un mélange de 1,0 mol d'acide éthanoïque et de
1,0 mol d'éthanol, chauffé longtemps, contient à
l'équilibre 0,67 mol d'éthanoate d'éthyle.

On chauffe de même un mélange de 1,0 mol d'éthanoate
d'éthyle et de 1,0 mol d'eau. Quelle quantité d'ester
contient-il à l'équilibre ?



On chauffe longtemps 0,50 mol d'acide éthanoïque et
1,00 mol de propan-2-ol, jusqu'à l'équilibre.
On dose alors l'acide restant par la soude de
concentration 2,0 mol/L : l'équivalence est obtenue
pour VE = 55 mL.

Quel est le rendement de l'estérification ?



On réalise la synthèse d'un ester avec le montage
de chauffage à reflux représenté ci-contre.
Quel est le rôle de ce montage ?

A : déplacer l'équilibre pour augmenter le rendement ;
B : accélérer la réaction en chauffant, sans perdre
de matière ;
C : éliminer l'eau au fur et à mesure qu'elle se forme.


Un ester de formule brute C4H8O2 est préparé par
réaction d'un acide carboxylique sur l'éthanol
CH3-CH2-OH.

Quel acide carboxylique a-t-on utilisé ?





On veut obtenir plus d'ester à partir d'un acide
carboxylique et d'un alcool, sans changer de
réactifs.

Parmi les moyens suivants, lequel augmente le
rendement de l'estérification ?




L'hydrolyse d'un ester est la réaction inverse de
l'estérification : ester + eau = acide + alcool.
On chauffe 0,60 mol d'éthanoate de propyle
CH3-COO-CH2-CH2-CH3 avec 0,60 mol d'eau. À
l'équilibre, il reste 0,40 mol d'ester.
Masses molaires (g/mol) : H 1 ; C 12 ; O 16.

Quelle masse d'alcool s'est formée ?


Pour synthétiser l'éthanoate d'éthyle CH3COOC2H5
(M = 88 g/mol), on fait réagir 0,10 mol d'anhydride
éthanoïque sur 0,30 mol d'éthanol :
(CH3CO)2O + C2H5OH -> CH3COOC2H5 + CH3COOH

Quelle masse d'ester obtient-on ?




On fait réagir 0,20 mol d'acide éthanoïque avec
0,20 mol de propan-1-ol ; le rendement est de 67 %.
On sépare l'éthanoate de propyle formé.
Données : M(ester) = 102 g/mol ;
masse volumique de l'ester : 0,89 g/mL.

Quel volume d'ester recueille-t-on ?




les esters
les acides carboxyliques
les cétones
les aldéhydes






éthanoate d'éthyle
propanoate de méthyle
éthanoate de méthyle
méthanoate de propyle






0,33 mol
0,67 mol
0,50 mol
0 mol






60 %
22 %
78 %
39 %






A
B
C
jml






l'acide éthanoïque
l'acide propanoïque
l'acide butanoïque
l'acide méthanoïque






élever la température
ajouter un catalyseur
éliminer l'eau formée
chauffer à reflux






24 g
9,2 g
36 g
12 g






17,6 g
5,9 g
8,8 g
26,4 g






13,7 mL
12,2 mL
22,9 mL
15,4 mL





