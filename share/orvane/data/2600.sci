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
0,50 mol de propan-2-ol, jusqu'à l'équilibre.
On dose alors l'acide restant par la soude de
concentration 2,0 mol/L : l'équivalence est obtenue
pour VE = 100 mL.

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

On réalise l'hydrolyse de l'éthanoate de propyle
CH3 - COO - CH2 - CH2 - CH3.
Quel alcool obtient-on ?




Pour synthétiser l'éthanoate d'éthyle CH3COOC2H5
(M = 88 g/mol), on fait réagir 0,10 mol d'anhydride
éthanoïque sur 0,30 mol d'éthanol :
(CH3CO)2O + C2H5OH -> CH3COOC2H5 + CH3COOH

Quelle masse d'ester obtient-on ?




On fait réagir 0,20 mol d'acide éthanoïque avec
0,20 mol de propan-1-ol. Après séparation, on
obtient 13,3 g d'éthanoate de propyle.
Donnée : M(ester) = 102 g/mol.

Quel est le rendement de cette synthèse ?





les cétones
les acides carboxyliques
les esters
les alcools






éthanoate d'éthyle
propanoate de méthyle
méthanoate de propyle
éthanoate de méthyle






0,33 mol
0 mol
0,50 mol
0,67 mol






60 %
96 %
67 %
150 %






A
B
C
jml






l'acide méthanoïque
l'acide propanoïque
l'acide éthanoïque
l'acide butanoïque






éliminer l'eau formée
élever la température
ajouter un catalyseur
chauffer à reflux






l'éthanol
le propan-1-ol
le méthanol
le propan-2-ol






5,9 g
17,6 g
8,8 g
26,4 g






13 %
67 %
33 %
65 %





